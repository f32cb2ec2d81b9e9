/*
 * Saves a list of tutorial ids and scans it to tell whether one is finished.
 */
#pragma once

#include "playerdata/records/LocalData.h"

namespace orvane {

// The tutorials that were finished.
class LocalPlayerGuideData : public LocalData<LocalPlayerGuideData> {
 public:
  bool IsHaveGuide(int guideId) const { return std::ranges::count(m_GuideList, guideId) > 0; }
  void SetGuide(int guideId) {
    // Appended without a look for duplicates; a repeated id still passes the test, which is for a
    // count above zero.
    m_GuideList.push_back(guideId);
    Write();
  }

  static constexpr StoredName kStoredName = GameClass("Orvane.Runtime.LocalPlayerGuideData");
  static void DescribeFields(auto&& field) { field("m_GuideList", &LocalPlayerGuideData::m_GuideList); }

 private:
  std::vector<int> m_GuideList;
};

}  // namespace orvane

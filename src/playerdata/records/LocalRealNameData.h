#pragma once

#include "playerdata/records/LocalData.h"

namespace orvane {

// The outcome of the real-name checks. Failures are counted under a digest of the person, never under a name
// or an identity number.
class LocalRealNameData : public LocalData<LocalRealNameData> {
 public:
  int GetRealNameInfoFailTimes(const std::string& key) const { return CountOf(m_RealNameData, key); }
  int GetPayRealNameInfoFailTimes(const std::string& key) const { return CountOf(m_PayRealNameData, key); }
  // Each counts one more failure.
  void SetRealNameInfoFailTimes(const std::string& key) { CountOneMore(m_RealNameData[key]); }
  void SetPayRealNameInfoFailTimes(const std::string& key) { CountOneMore(m_PayRealNameData[key]); }

  bool IsRealName() const { return m_IsRealName; }
  void SetIsRealName(bool value) { Store(m_IsRealName, value); }

  static constexpr StoredName kStoredName = GameClass("Orvane.Runtime.LocalRealNameData");
  static void DescribeFields(auto&& field) {
    field("m_RealNameData", &LocalRealNameData::m_RealNameData);
    field("m_PayRealNameData", &LocalRealNameData::m_PayRealNameData);
    field("m_IsRealName", &LocalRealNameData::m_IsRealName);
  }

 private:
  using Counts = OrderedMap<std::string, int>;

  static int CountOf(const Counts& counts, const std::string& key) {
    return counts.Contains(key) ? counts.At(key) : 0;
  }
  void CountOneMore(int& count) { Store(count, count + 1); }

  Counts m_RealNameData;
  Counts m_PayRealNameData;
  bool m_IsRealName = false;
};

}  // namespace orvane

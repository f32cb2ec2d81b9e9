/*
 * Holds a count of revives and a flag for the free one, each written to file as it is set. Nothing
 * in this class resets them.
 */
#pragma once

#include "playerdata/records/LocalData.h"

namespace orvane {

// What the revive offer remembers.
class LocalReviveData : public LocalData<LocalReviveData> {
 public:
  int ReviveTimes() const { return m_ReviveTimes; }
  void SetReviveTimes(int value) { Store(m_ReviveTimes, value); }
  bool IsUsedFreeRevive() const { return m_IsUsedFreeRevive; }
  void SetIsUsedFreeRevive(bool value) { Store(m_IsUsedFreeRevive, value); }

  static constexpr StoredName kStoredName = GameClass("Orvane.Runtime.LocalReviveData");
  static void DescribeFields(auto&& field) {
    // The stored name has no prefix, unlike the member, and must stay as it is for saved counts to
    // be found.
    field("reviveTimes", &LocalReviveData::m_ReviveTimes);
    field("m_IsUsedFreeRevive", &LocalReviveData::m_IsUsedFreeRevive);
  }

 private:
  int m_ReviveTimes = 0;
  bool m_IsUsedFreeRevive = false;
};

}  // namespace orvane

/*
 * Keeps one flag, false at first, which is written to file whenever it is set.
 */
#pragma once

#include "playerdata/records/LocalData.h"

namespace orvane {

// Whether the new player's reward was taken.
class LocalNewPlayerAwardData : public LocalData<LocalNewPlayerAwardData> {
 public:
  bool IsGetNewPlayerAward() const { return m_IsGetNewPlayerAward; }
  void SetIsGetNewPlayerAward(bool value) { Store(m_IsGetNewPlayerAward, value); }

  static constexpr StoredName kStoredName = GameClass("Orvane.Runtime.LocalNewPlayerAwardData");
  static void DescribeFields(auto&& field) {
    // Pairs the flag with the name it is stored under, so changing the string would lose touch
    // with saved values.
    field("m_IsGetNewPlayerAward", &LocalNewPlayerAwardData::m_IsGetNewPlayerAward);
  }

 private:
  bool m_IsGetNewPlayerAward = false;
};

}  // namespace orvane

/*
 * Keeps a saved count that goes back to zero when a non-zero value is read on a later day, and a
 * flag for a form. Setting the count stamps the time that this check relies on.
 */
#pragma once

#include "host/core/DateTime.h"
#include "playerdata/records/LocalData.h"

namespace orvane {

// What the lobby needs to know of past battles.
class LocalBattleData : public LocalData<LocalBattleData> {
 public:
  void InitDefaults() { m_LastBattleTime = DateTime::Now(); }

  // Battles ended today.
  int BattleCount() {
    // A zero count skips the day check, so reading it writes nothing.
    if (m_BattleCount != 0 && !m_LastBattleTime.IsToday()) Store(m_BattleCount, 0);
    return m_BattleCount;
  }
  void SetBattleCount(int count) {
    // Stamped before Store, whose write then saves both the time and the count.
    m_LastBattleTime = DateTime::Now();
    Store(m_BattleCount, count);
  }

  bool IsPopUpAllLevelCompleteForm() const { return m_IsPopUpAllLevelCompleteForm; }
  void SetIsPopUpAllLevelCompleteForm(bool value) { Store(m_IsPopUpAllLevelCompleteForm, value); }

  static constexpr StoredName kStoredName = GameClass("Orvane.Runtime.LocalBattleData");
  static void DescribeFields(auto&& field) {
    field("m_LastBattleTime", &LocalBattleData::m_LastBattleTime);
    field("m_IsPopUpAllLevelCompleteForm", &LocalBattleData::m_IsPopUpAllLevelCompleteForm);
    field("m_BattleCount", &LocalBattleData::m_BattleCount);
  }

 private:
  DateTime m_LastBattleTime;
  bool m_IsPopUpAllLevelCompleteForm = false;
  int m_BattleCount = 0;
};

}  // namespace orvane

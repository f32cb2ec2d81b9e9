#pragma once

#include "host/core/DateTime.h"
#include "playerdata/records/LocalData.h"

namespace orvane {

// Level keys and the ladder of chests they open, which starts over when its period ends.
class LocalLevelKeyData : public LocalData<LocalLevelKeyData> {
 public:
  void InitDefaults() { m_CurTaskStartTime = DateTime::Now(); }
  void BringIntoRange();

  int CurLevelNeedKeyCount() const;
  bool CanGet() const { return m_TreasureChestKeyCount >= CurLevelNeedKeyCount(); }
  // Opens the current chest: takes its keys, grants and shows its reward, and moves on.
  void GetAward();

  // Starts over if the period has ended, and says whether it did.
  bool HandleCollectTaskExpired();

  int TreasureChestKeyCount() const { return m_TreasureChestKeyCount; }
  void SetTreasureChestKeyCount(int value) { Store(m_TreasureChestKeyCount, value); }
  // Within the mounted chests.
  int CurLevel() const;
  void SetCurLevel(int value) { Store(m_CurLevel, value); }
  DateTime CurTaskStartTime() const { return m_CurTaskStartTime; }
  void SetCurTaskStartTime(DateTime value) { Store(m_CurTaskStartTime, value); }
  bool IsDone() const { return m_IsDone; }
  void SetIsDone(bool value) { Store(m_IsDone, value); }
  bool IsTodayPopUp() const { return m_IsTodayPopUp; }
  void SetIsTodayPopUp(bool value) { Store(m_IsTodayPopUp, value); }

  static constexpr StoredName kStoredName = GameClass("Orvane.Runtime.LocalLevelKeyData");
  static void DescribeFields(auto&& field) {
    field("m_TreasureChestKeyCount", &LocalLevelKeyData::m_TreasureChestKeyCount);
    field("m_CurLevel", &LocalLevelKeyData::m_CurLevel);
    field("m_CurTaskStartTime", &LocalLevelKeyData::m_CurTaskStartTime);
    field("m_IsDone", &LocalLevelKeyData::m_IsDone);
    field("m_IsTodayPopUp", &LocalLevelKeyData::m_IsTodayPopUp);
  }

 private:
  int m_TreasureChestKeyCount = 0;
  int m_CurLevel = 0;
  DateTime m_CurTaskStartTime;
  bool m_IsDone = false;        // The last chest of this period was opened.
  bool m_IsTodayPopUp = false;  // The form was shown once; this is never cleared.
};

}  // namespace orvane

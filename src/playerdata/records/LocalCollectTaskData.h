#pragma once

#include "host/core/DateTime.h"
#include "playerdata/records/LocalData.h"

namespace orvane {

// Progress through the stages of the collection task, which starts over when its period ends.
class LocalCollectTaskData : public LocalData<LocalCollectTaskData> {
 public:
  void InitDefaults() { m_CurTaskStartTime = DateTime::Now(); }
  void BringIntoRange();

  // Within the mounted stages.
  int CurLevel() const;
  // What was collected beyond the old stage's target carries over.
  void SetCurLevel(int level);
  bool IsMaxLevel() const;

  int CurCollectCount() const { return m_CurCollectCount; }
  // Ignored once the target is reached.
  void SetCurCollectCount(int count);

  // The current stage's target and reward.
  int MaxCount() const;
  PropType AwardType() const;
  int AwardAmount() const;

  // Starts over if the period has ended, and says whether it did.
  bool HandleCollectTaskExpired();

  // Clears itself on a new day.
  bool IsTodayPopUp();
  void SetIsTodayPopUp(bool isShown);

  bool IsDone() const { return m_IsDone; }
  void SetIsDone(bool value) { Store(m_IsDone, value); }
  DateTime CurTaskStartTime() const { return m_CurTaskStartTime; }
  void SetCurTaskStartTime(DateTime value) { Store(m_CurTaskStartTime, value); }

  static constexpr StoredName kStoredName = GameClass("Orvane.Runtime.LocalCollectTaskData");
  static void DescribeFields(auto&& field) {
    field("m_CurTaskStartTime", &LocalCollectTaskData::m_CurTaskStartTime);
    field("m_CurLevel", &LocalCollectTaskData::m_CurLevel);
    field("m_CurCollectCount", &LocalCollectTaskData::m_CurCollectCount);
    field("m_IsTodayPopUp", &LocalCollectTaskData::m_IsTodayPopUp);
    field("m_IsDone", &LocalCollectTaskData::m_IsDone);
    field("m_LastPopUpTime", &LocalCollectTaskData::m_LastPopUpTime);
  }

 private:
  DateTime m_CurTaskStartTime;
  int m_CurLevel = 0;
  int m_CurCollectCount = 0;
  bool m_IsTodayPopUp = false;
  bool m_IsDone = false;  // The last stage was rewarded.
  DateTime m_LastPopUpTime;
};

}  // namespace orvane

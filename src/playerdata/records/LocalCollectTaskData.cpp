/*
 * Tracks a stage and a collected count against a table of targets and rewards. The stored stage is
 * read through CurLevel, which fits it to the table, so the target, the reward and the last-stage
 * test agree. An expired period sets stage and count back to zero.
 */
#include "playerdata/records/LocalCollectTaskData.h"

#include "config/GlobalDataTable.h"
#include "playerdata/records/StoredStage.h"

namespace orvane {
namespace {

const MapTable<CollectTaskData>& Stages() { return *GlobalDataTable::Tables()->TbCollectTaskData; }

}  // namespace

void LocalCollectTaskData::BringIntoRange() { StoredStage::BringIntoRange(m_CurLevel); }

int LocalCollectTaskData::CurLevel() const { return StoredStage::InUse(m_CurLevel, Stages()); }

void LocalCollectTaskData::SetCurLevel(int level) {
  // Takes off the old stage's target, so it must run before the level is stored: 12 collected
  // against a target of 10 leaves 2.
  m_CurCollectCount -= MaxCount();
  Store(m_CurLevel, level);
}

bool LocalCollectTaskData::IsMaxLevel() const { return CurLevel() + 1 == Stages().Count(); }

void LocalCollectTaskData::SetCurCollectCount(int count) {
  // The test is on the old count, so 9 of 10 may still become 12.
  if (m_CurCollectCount < MaxCount()) Store(m_CurCollectCount, count);
}

int LocalCollectTaskData::MaxCount() const { return Stages().Get(CurLevel()).CollectCount; }

PropType LocalCollectTaskData::AwardType() const { return Stages().Get(CurLevel()).Award.Type; }

int LocalCollectTaskData::AwardAmount() const { return Stages().Get(CurLevel()).Award.Amount; }

bool LocalCollectTaskData::HandleCollectTaskExpired() {
  const std::chrono::hours period(GlobalDataTable::Numbers().CollectTaskUpdateTime);
  if (DateTime::Now() < m_CurTaskStartTime + period) return false;
  m_CurLevel = m_CurCollectCount = 0;
  m_IsDone = false;
  // The setter's write also saves the three fields reset above.
  SetCurTaskStartTime(DateTime::Now());
  return true;
}

bool LocalCollectTaskData::IsTodayPopUp() {
  if (m_IsTodayPopUp && !m_LastPopUpTime.IsToday()) Store(m_IsTodayPopUp, false);
  return m_IsTodayPopUp;
}

void LocalCollectTaskData::SetIsTodayPopUp(bool isShown) {
  if (isShown) m_LastPopUpTime = DateTime::Now();
  Store(m_IsTodayPopUp, isShown);
}

}  // namespace orvane

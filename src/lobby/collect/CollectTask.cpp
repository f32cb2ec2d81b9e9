/*
 * Works out the collection task's state from its saved record and its stage table, and is the
 * place where a finished stage is paid.
 */
#include "lobby/collect/CollectTask.h"

#include "framework/GameEntry.h"
#include "framework/procedures/ProcedureComponent.h"

namespace orvane {

class ProcedureGame;

namespace CollectTask {

TimeSpan TimeLeft() {
  const std::chrono::hours period(GlobalDataTable::Numbers().CollectTaskUpdateTime);
  // Goes negative once the period has run out.
  return Record().CurTaskStartTime() + period - DateTime::Now();
}

bool IsStageFinished() { return !Record().IsDone() && Record().CurCollectCount() >= Record().MaxCount(); }

bool RestartIfExpired() {
  if (IsStageFinished() || GameEntry::Procedure().IsCurrent<ProcedureGame>()) return false;
  return Record().HandleCollectTaskExpired();
}

const CollectTaskData* PayFinishedStage() {
  LocalCollectTaskData& task = Record();
  if (!IsStageFinished()) return nullptr;
  // Looked up before the level moves, so the caller gets the stage just paid.
  const CollectTaskData& stage = Stages().Get(task.CurLevel());
  UserDataManager::Award::GetAwardNoPop({{task.AwardType(), task.AwardAmount()}});
  // The last level is marked done instead of stepping past the table.
  task.IsMaxLevel() ? task.SetIsDone(true) : task.SetCurLevel(task.CurLevel() + 1);
  return &stage;
}

}  // namespace CollectTask

}  // namespace orvane

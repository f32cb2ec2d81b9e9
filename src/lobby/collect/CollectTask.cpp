#include "lobby/collect/CollectTask.h"

namespace orvane {

namespace CollectTask {

TimeSpan TimeLeft() {
  const std::chrono::hours period(GlobalDataTable::Numbers().CollectTaskUpdateTime);
  return Record().CurTaskStartTime() + period - DateTime::Now();
}

bool IsStageFinished() { return !Record().IsDone() && Record().CurCollectCount() >= Record().MaxCount(); }

const CollectTaskData* PayFinishedStage() {
  LocalCollectTaskData& task = Record();
  if (!IsStageFinished()) return nullptr;
  const CollectTaskData& stage = Stages().Get(task.CurLevel());
  UserDataManager::Award::GetAwardNoPop({{task.AwardType(), task.AwardAmount()}});
  task.IsMaxLevel() ? task.SetIsDone(true) : task.SetCurLevel(task.CurLevel() + 1);
  return &stage;
}

}  // namespace CollectTask

}  // namespace orvane

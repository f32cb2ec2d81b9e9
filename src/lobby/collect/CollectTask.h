#pragma once

#include "config/GlobalDataTable.h"
#include "playerdata/records/LocalCollectTaskData.h"

namespace orvane {

// The collection task's record and table, as its screens read them.
namespace CollectTask {

inline LocalCollectTaskData& Record() { return UserDataManager::LocalData<LocalCollectTaskData>(); }
inline const MapTable<CollectTaskData>& Stages() { return *GlobalDataTable::Tables()->TbCollectTaskData; }

TimeSpan TimeLeft();
bool IsStageFinished();
// Starts the task over once its period has ended, and says whether it did. A finished stage is paid in its
// own period first, so the task waits for that; and a battle adds its balls to the period in which it began,
// so nothing starts it over while a battle runs.
bool RestartIfExpired();
// If the current stage is complete, grants its reward, moves on and returns the stage. The two happen
// together, so that leaving during the presentation cannot earn the reward again.
const CollectTaskData* PayFinishedStage();

}  // namespace CollectTask

}  // namespace orvane

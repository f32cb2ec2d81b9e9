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
// If the current stage is complete, grants its reward, moves on and returns the stage. The two happen
// together, so that leaving during the presentation cannot earn the reward again.
const CollectTaskData* PayFinishedStage();

}  // namespace CollectTask

}  // namespace orvane

#pragma once

#include "playerdata/records/LocalLevelKeyData.h"

namespace orvane {

// The ladder of key chests, as its screens read it.
namespace LevelKeys {

inline LocalLevelKeyData& Record() { return UserDataManager::LocalData<LocalLevelKeyData>(); }

TimeSpan TimeLeft();
// Starts the ladder over if its period has ended, tells the lobby's button, and says whether it did.
bool RestartIfExpired();

}  // namespace LevelKeys

}  // namespace orvane

/*
 * Derives the time left from the record's start time and restarts the ladder when the record
 * reports expiry.
 */
#include "lobby/keys/LevelKeys.h"

#include "config/GlobalDataTable.h"

namespace orvane {

namespace LevelKeys {

TimeSpan TimeLeft() {
  // A start two hours ago with a 24-hour period leaves 22 hours; past the end the result is
  // negative.
  return Record().CurTaskStartTime() + std::chrono::hours(GlobalDataTable::Numbers().LevelKeyUpdateTime) -
         DateTime::Now();
}

bool RestartIfExpired() {
  if (!Record().HandleCollectTaskExpired()) return false;
  UserDataManager::Award::Announce(PropType::TreasureChestKey);
  return true;
}

}  // namespace LevelKeys

}  // namespace orvane

#pragma once

#include "host/tasks/Task.h"
#include "playerdata/save/PlayerData.h"

namespace orvane {

// The cloud copy of the save.
class PlayerDataOnlineAsync {
 public:
  // Needs a guest login. Nothing when there is no usable copy; failures are logged, not thrown.
  static Task<std::optional<PlayerData>> LoadPlayerDataOnline();

  // The cloud copy is only ever loaded: the report ("/game/tq/data/report") is not sent.
  static Task<> UpdatePlayerDataOnline(const PlayerData&) { return {}; }
};

}  // namespace orvane

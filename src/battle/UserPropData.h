#pragma once

#include "config/Enums.h"
#include "host/core/OrderedMap.h"

namespace orvane {

// What the screens before and after a level hand to each other. Nothing here is saved.
struct UserPropData {
  static UserPropData& Get();

  // Set by the level start form.
  bool IsUseBomb = false;
  bool IsUseLineOfSight = false;
  bool IsUseHourglass = false;
  bool IsNeedAddEnergy = false;  // An energy was taken, which a pass gives back.

  // Granted by the lobby with what waits in PassRewards, which is where a pass stores its rewards.
  OrderedMap<PropType, int> PassLevelAwards;
  int PiggyBankCoinCount = 0;
};

}  // namespace orvane

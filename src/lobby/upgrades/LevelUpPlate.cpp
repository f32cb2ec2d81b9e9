/*
 * Assigns an effect to each row of the upgrade page when the page is initialised.
 */
#include "lobby/upgrades/LevelUpPlate.h"

namespace orvane {

ORVANE_COMPONENT(LevelUpPlate);

void LevelUpPlate::DeclareFields(Fields& fields) { fields.Required("levelUpItemList", levelUpItemList); }

void LevelUpPlate::OnInit(const UserData&) {
  int effect = static_cast<int>(VaryBallType::SlowDown);
  // Rows take consecutive enum values from SlowDown on, so the list's order decides which effect a
  // row shows.
  for (LevelUpItem* row : levelUpItemList) row->Init(VaryBallType{effect++});
}

}  // namespace orvane

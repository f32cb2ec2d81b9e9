#pragma once

#include "lobby/upgrades/LevelUpItem.h"
#include "lobby/widgets/LobbyPlate.h"

namespace orvane {

// The upgrade page: a row for each vary-ball effect, in the order of VaryBallType.
class LevelUpPlate : public LobbyPlate {
 public:
  void DeclareFields(Fields& fields) override;
  void OnInit(const UserData& userData) override;

 private:
  std::vector<Handle<LevelUpItem>> levelUpItemList;
};

}  // namespace orvane

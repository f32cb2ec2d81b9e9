#pragma once

#include "framework/events/GameEvents.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"

namespace orvane {

class LobbyMoveTarget;

// Shows the player's coins and leads to the shop.
class CoinBar : public Component {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPropAmountChange(const OnPropAmountChangeEventArgs& e);
  void OnClickShopBtn();

  Handle<Text> coinText;
  Handle<Button> shopBtn;
  Handle<LobbyMoveTarget> lobbyMoveTarget;  // Only the lobby's own bar has one.
};

}  // namespace orvane

/*
 * Shows the player's coin balance while the bar is enabled. Enabling prints the balance at once; a
 * later coin event makes the text count to the balance, read afresh from the player data. The
 * button turns the lobby to its shop page if a move target was wired, and otherwise opens the shop
 * as a pop-up.
 */
#include "lobby/bars/CoinBar.h"

#include "framework/GameEntry.h"
#include "lobby/home/LobbyMoveTarget.h"
#include "lobby/widgets/Numbers.h"
#include "playerdata/UserDataManager.h"

namespace orvane {

class ShopForm;

namespace {

constexpr float kCountSeconds = 0.5f;

}  // namespace

ORVANE_COMPONENT(CoinBar);

void CoinBar::DeclareFields(Fields& fields) {
  fields.Required("coinText", coinText);
  fields.Required("shopBtn", shopBtn);
  fields.Optional("lobbyMoveTarget", lobbyMoveTarget);
}

void CoinBar::OnCreate() { shopBtn->onClick.Add(this, &CoinBar::OnClickShopBtn); }

void CoinBar::OnEnable() {
  GameEntry::Event().Subscribe(this, &CoinBar::OnPropAmountChange);
  ShowCount(coinText, UserDataManager::Data::UserCoin());
}

void CoinBar::OnDisable() {
  // At shutdown the entry may already be gone, so it is asked first.
  if (GameEntry::IsInitialized()) GameEntry::Event().UnsubscribeAll(this);
}

void CoinBar::OnPropAmountChange(const OnPropAmountChangeEventArgs& e) {
  if (e.PropType == PropType::Coin) CountTo(coinText, UserDataManager::Data::UserCoin(), kCountSeconds);
}

void CoinBar::OnClickShopBtn() {
  if (lobbyMoveTarget) return lobbyMoveTarget->TurnSelect(LobbyPage::kShop);
  GameEntry::UI().OpenUIForm<ShopForm>(nullptr, UIGroup::PopUp);
}

}  // namespace orvane

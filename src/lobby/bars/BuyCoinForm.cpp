/*
 * Charges the player coins, and offers more when there are too few. SpendOrOffer is the entry for
 * other forms; the opened form either pays out kAdvertCoins after an advert or leads to the shop
 * page.
 */
#include "lobby/bars/BuyCoinForm.h"

#include "framework/events/GameEvents.h"
#include "lobby/home/LobbyPage.h"
#include "platform/adverts/ADSDK.h"
#include "playerdata/UserDataManager.h"

namespace orvane {

class LobbyForm;
class ProcedureGame;
class ProcedureLobby;

namespace {

constexpr int kAdvertCoins = 500;

}  // namespace

ORVANE_COMPONENT(BuyCoinForm);

bool BuyCoinForm::SpendOrOffer(int coins) {
  const std::int64_t owned = UserDataManager::Data::UserCoin();
  // Owning exactly the price is enough and leaves zero.
  if (owned < coins) {
    GameEntry::UI().OpenUIForm<BuyCoinForm>(nullptr, UIGroup::PopUp);
    return false;
  }
  UserDataManager::Data::SetUserCoin(owned - coins);
  return true;
}

void BuyCoinForm::OnInit(const UserData& userData) {
  PopUpBase::OnInit(userData);
  leftBtn->onClick.Add(this, &BuyCoinForm::OnClickAdGetBtn);
  rightBtn->onClick.Add(this, &BuyCoinForm::OnClickBuyBtn);
}

void BuyCoinForm::OnOpen(const UserData& userData) {
  PopUpBase::OnOpen(userData);
  // Set at every opening, because the same form also opens outside the lobby, where the shop page
  // can't be turned to.
  rightBtn->Node().SetActive(GameEntry::Procedure().IsCurrent<ProcedureLobby>());
}

void BuyCoinForm::OnClickAdGetBtn() { ADSDK::Ins()->ShowAD({this, &BuyCoinForm::OnAdvertWatched}); }

void BuyCoinForm::OnAdvertWatched() {
  const Awards awards{{PropType::Coin, kAdvertCoins}};
  // Asked when the advert has been watched, not when the form opened.
  if (GameEntry::Procedure().IsCurrent<ProcedureGame>()) {
    UserDataManager::Award::GetAwardAnnounced(awards);
  } else {
    UserDataManager::Award::GetAward(awards, false);
  }
  Close();
}

void BuyCoinForm::OnClickBuyBtn() {
  // This closes the present form as well, so no Close follows.
  GameEntry::UI().CloseAllUIFormsBut<LobbyForm>();
  GameEntry::Event().Fire(TurnPageEventArgs::Create(LobbyPage::kShop));
}

}  // namespace orvane

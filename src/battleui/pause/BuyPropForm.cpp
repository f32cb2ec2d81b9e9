/*
 * Offers one unit of a prop at the price from the configuration. OnOpen takes the arguments and
 * fixes the price, which Buy then charges. Both ways of paying end in Grant and then Close, and
 * OnClose tells the opener.
 */
#include "battleui/pause/BuyPropForm.h"

#include "battleui/LevelFlow.h"
#include "config/GlobalDataTable.h"
#include "framework/values/StringUtil.h"
#include "lobby/rewards/AwardItem.h"
#include "platform/adverts/ADSDK.h"
#include "playerdata/UserDataManager.h"

namespace orvane {

class BuyCoinForm;
class ProcedureGame;

namespace {

constexpr int kFallbackPrice = 500;

void Grant(PropType prop) {
  const Awards award{{prop, 1}};
  if (GameEntry::Procedure().IsCurrent<ProcedureGame>()) return UserDataManager::Award::GetAwardNoPop(award);
  UserDataManager::Award::GetAward(award, false);
}

}  // namespace

ORVANE_COMPONENT(BuyPropForm);

// The first entry of the type wins; a type without one is logged and priced at 500.
int BuyPropForm::GetPropPrice(PropType type) {
  for (const SignData& cost : GlobalDataTable::Numbers().PropCost) {
    if (cost.Type == type) return cost.Amount;
  }
  Log::Error("未找到道具价格, type: {}", type);
  return kFallbackPrice;
}

void BuyPropForm::DeclareFields(Fields& fields) {
  PopUpBase::DeclareFields(fields);
  fields.Required("awardItem", awardItem);
  fields.Required("priceText", priceText);
}

void BuyPropForm::OnInit(const UserData& userData) {
  PopUpBase::OnInit(userData);
  leftBtn->onClick.Add(this, &BuyPropForm::Buy);
  rightBtn->onClick.Add(this, &BuyPropForm::AdBuy);
}

void BuyPropForm::OnOpen(const UserData& userData) {
  PopUpBase::OnOpen(userData);
  m_Args = userData.As<BuyPropFormArgs>();
  m_Price = GetPropPrice(m_Args.Type);
  contentText->SetText(fmt::format("是否花费{}金币购买道具？", m_Price));
  priceText->SetText(StringUtil::DigitToString(m_Price));
  awardItem->Init(m_Args.Type, 1);
}

void BuyPropForm::OnClose(bool isShutdown, const UserData& userData, bool isPopStack) {
  PopUpBase::OnClose(isShutdown, userData, isPopStack);
  // The arguments are emptied before the action runs, so it runs once per opening. A shutdown
  // skips it.
  if (!isShutdown) std::exchange(m_Args, {}).CloseAction();
}

void BuyPropForm::Buy() {
  const int64_t coins = UserDataManager::Data::UserCoin();
  // Too few coins leave this form open, so the player can press again after the coin offer.
  // Exactly the price is enough: 500 coins at 500 leave 0.
  if (coins < m_Price) return GameEntry::UI().OpenUIForm<BuyCoinForm>({}, UIGroup::PopUp);
  UserDataManager::Data::SetUserCoin(coins - m_Price);
  // Grant comes before Close because the close action may read the stock, as the start form's slot
  // does.
  Grant(m_Args.Type);
  Close();
}

// A watched advert earns its prop even if the form has gone meanwhile.
void BuyPropForm::AdBuy() {
  // The type is copied at the click, since OnClose empties m_Args; only the closing depends on the
  // form being open.
  ADSDK::Ins()->ShowAD(
      Callback<>::Unowned([prop = m_Args.Type, close = WhileOpen(*this, [this] { Close(); })] {
        Grant(prop);
        close();
      }));
}

}  // namespace orvane

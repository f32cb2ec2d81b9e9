/*
 * Sells energy for coins or for an advert. Both buttons end in Deliver, which grants the energy
 * and closes the form; cost and amount come from the global table whenever they are needed.
 */
#include "lobby/bars/BuyEnergyForm.h"

#include "config/GlobalDataTable.h"
#include "lobby/bars/BuyCoinForm.h"
#include "platform/adverts/ADSDK.h"
#include "playerdata/UserDataManager.h"

namespace orvane {

ORVANE_COMPONENT(BuyEnergyForm);

void BuyEnergyForm::DeclareFields(Fields& fields) {
  PopUpBase::DeclareFields(fields);
  fields.Required("amountText", amountText);
  fields.Required("priceText", priceText);
}

void BuyEnergyForm::OnInit(const UserData& userData) {
  PopUpBase::OnInit(userData);
  leftBtn->onClick.Add(this, &BuyEnergyForm::OnClickLeftBtn);
  rightBtn->onClick.Add(this, &BuyEnergyForm::OnClickRightBtn);
}

void BuyEnergyForm::OnOpen(const UserData& userData) {
  PopUpBase::OnOpen(userData);
  const GameNumericalData& numbers = GlobalDataTable::Numbers();
  contentText->SetText(
      fmt::format("是否消耗{}金币补充{}点体力", numbers.BuyEnergyCostCoin, numbers.BuyEnergyAmount));
  amountText->SetText(fmt::format("+{}", numbers.BuyEnergyAmount));
  priceText->SetText(std::to_string(numbers.BuyEnergyCostCoin));
}

void BuyEnergyForm::OnClickLeftBtn() {
  // The coins are gone before Deliver runs. With too few, SpendOrOffer has opened the coin form
  // instead, and this one stays open without granting anything.
  if (BuyCoinForm::SpendOrOffer(GlobalDataTable::Numbers().BuyEnergyCostCoin)) Deliver();
}

// Deliver is handed over as the callback, so this way costs no coins.
void BuyEnergyForm::OnClickRightBtn() { ADSDK::Ins()->ShowAD({this, &BuyEnergyForm::Deliver}); }

void BuyEnergyForm::Deliver() {
  UserDataManager::Award::GetAward({{PropType::Energy, GlobalDataTable::Numbers().BuyEnergyAmount}}, false);
  Close();
}

}  // namespace orvane

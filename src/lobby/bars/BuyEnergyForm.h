#pragma once

#include "framework/ui/PopUpBase.h"

namespace orvane {

// Sells energy for coins or for an advert.
class BuyEnergyForm : public PopUpBase {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClickLeftBtn();
  void OnClickRightBtn();
  void Deliver();

  Handle<Text> amountText;
  Handle<Text> priceText;
};

}  // namespace orvane

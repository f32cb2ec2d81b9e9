#pragma once

#include "config/Enums.h"
#include "framework/ui/PopUpBase.h"

namespace orvane {

class AwardItem;

struct BuyPropFormArgs {
  PropType Type{};
  Callback<> CloseAction;  // Runs however the form closes.
};

// Sells one prop: the left button for coins, the right for an advert.
class BuyPropForm final : public PopUpBase {
 public:
  void DeclareFields(Fields& fields) override;

  static int GetPropPrice(PropType type);

 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData, bool isPopStack) override;

  void Buy();
  void AdBuy();

  Handle<AwardItem> awardItem;
  Handle<Text> priceText;

  BuyPropFormArgs m_Args;
  int m_Price = 0;
};

}  // namespace orvane

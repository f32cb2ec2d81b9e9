#pragma once

#include "config/rows/EconomyRows.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace orvane {

// Coins in the shop, for money or, a few times a day, for an advert.
class ShopCoinItem : public Component {
 public:
  static bool IsForAdvert(const ShopCoinData& data) { return data.Price == -1; }

  void DeclareFields(Fields& fields) override;
  void Init(const ShopCoinData& data);

 private:
  void OnEnable() override { ShowAdvertsLeft(); }
  void OnClickBuyBtn();
  void ShowAdvertsLeft();

  Handle<Image> coinIcon;
  Handle<Text> coinCountText;
  Handle<Text> buyBtnText;
  Handle<Button> buyBtn;
  Handle<SceneObject> adPlate;
  Handle<Text> remainTimeText;
  const ShopCoinData* m_ShopCoinData = nullptr;
};

}  // namespace orvane

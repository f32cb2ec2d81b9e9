#pragma once

#include "host/ui/Button.h"
#include "lobby/packs/PackPriceTag.h"
#include "lobby/rewards/AwardList.h"

namespace orvane {

// A pack's card in the shop. That of a limited pack counts down while it shows, and hides when the sale ends.
class GiftPackItem : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  void Init(const GiftPackData& data);
  const GiftPackData& Data() const { return *m_GiftPackData; }

 private:
  void OnEnable() override { StartCountDown(); }
  void OnClickBuyBtn();
  Routine StartCountDown();

  Handle<Text> nameText;
  Handle<Text> coinAmountText;
  Handle<Image> bgImage;
  Handle<Image> iconImage;
  Handle<Image> desImage;
  Handle<AwardList> outGamePropRoot;
  Handle<AwardList> inGamePropRoot;
  Handle<SceneObject> limObj;
  Handle<Text> limTimeText;
  Handle<Button> buyBtn;
  PackPriceTag m_PriceTag;
  const GiftPackData* m_GiftPackData = nullptr;
};

}  // namespace orvane

/*
 * Fills a shop card from one pack's table row and runs the countdown of a limited pack. Init keeps
 * a pointer to the row, and buying and counting read through it later, so the row must outlive the
 * card. The countdown starts when the card is enabled, not in Init, so a card already enabled at
 * Init needs switching off and on.
 */
#include "lobby/shop/GiftPackItem.h"

#include "framework/GameEntry.h"
#include "framework/events/GameEvents.h"
#include "lobby/packs/GiftPack.h"
#include "lobby/widgets/Countdown.h"
#include "lobby/widgets/Numbers.h"
#include "lobby/widgets/Pictures.h"

namespace orvane {

namespace {

struct Look {
  const char* discount;
  const char* icon;
  const char* background;
};

// All three values are sprite names, the percentage too: it selects a picture and takes part in no
// price.
Look LookOf(GiftPackLimitType type) {
  switch (type) {
    case GiftPackLimitType::OnlyOne: return {"1000%", "ShopCoinIcon_6", "GiftPack_bg_3"};
    case GiftPackLimitType::EveryDay: return {"500%", "ShopCoinIcon_5", "GiftPack_bg_2"};
    default: return {"300%", "ShopCoinIcon_4", "GiftPack_bg_1"};
  }
}

}  // namespace

ORVANE_COMPONENT(GiftPackItem);

void GiftPackItem::DeclareFields(Fields& fields) {
  fields.Required("nameText", nameText);
  fields.Required("coinAmountText", coinAmountText);
  fields.Required("bgImage", bgImage);
  fields.Required("iconImage", iconImage);
  fields.Required("desImage", desImage);
  fields.Required("outGamePropRoot", outGamePropRoot);
  fields.Required("inGamePropRoot", inGamePropRoot);
  fields.Required("limObj", limObj);
  fields.Required("limTimeText", limTimeText);
  fields.Required("buyBtn", buyBtn);
  // The price tag is a plain member, not a component with fields of its own, so it adds its fields
  // to the card's.
  m_PriceTag.DeclareFields(fields);
}

void GiftPackItem::Init(const GiftPackData& data) {
  m_GiftPackData = &data;
  Node().SetName(fmt::format("Pack{}", data.Id));
  buyBtn->onClick.Add(this, &GiftPackItem::OnClickBuyBtn);
  nameText->SetText(data.Style.Name);
  coinAmountText->SetText(StringUtil::DigitToString(data.CoinAmount));
  m_PriceTag.Show(data.Style);
  const Look look = LookOf(data.Style.LimitType);
  ShowSprite(desImage, look.discount);
  ShowSprite(iconImage, look.icon);
  ShowSprite(bgImage, look.background);
  outGamePropRoot->Show(ToAwards(data.OutGamePropInfo));
  inGamePropRoot->Show(ToAwards(data.InGamePropInfo));
  limObj->SetActive(GiftPack::IsLimited(data));
}

void GiftPackItem::OnClickBuyBtn() { GiftPack::Buy(Data()); }

Routine GiftPackItem::StartCountDown() {
  // The card may be enabled before Init has given it a row, and Data() would then dereference
  // null.
  if (!m_GiftPackData || !GiftPack::IsLimited(Data())) co_return;
  // The text is written before the first wait, so the time left is there at once and not a tick
  // late.
  do {
    limTimeText->SetText(Countdown::Words(GiftPack::EndTime(Data()) - DateTime::Now()));
    co_await Seconds(Countdown::kTickSeconds);
  } while (GiftPack::IsOnSale(Data()));
  // ShopPlate answers this by folding again, which leaves out packs that are no longer on sale.
  GameEntry::Event().Fire(ShopRefreshEventArgs::Create());
  Node().SetActive(false);
}

}  // namespace orvane

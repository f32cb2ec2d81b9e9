/*
 * Sells one coin offer, for money or for an advert, depending on the price in its row. Init draws
 * what stays fixed, while the number of adverts left is drawn again on enabling, on a tap and
 * after a reward. Both ways of paying end in the same grant.
 */
#include "lobby/shop/ShopCoinItem.h"

#include "lobby/widgets/Numbers.h"
#include "lobby/widgets/Pictures.h"
#include "platform/adverts/ADSDK.h"
#include "platform/payment/PaymentSDK.h"
#include "playerdata/records/LocalShopData.h"

namespace orvane {

namespace {

LocalShopData& Shop() { return UserDataManager::LocalData<LocalShopData>(); }

}  // namespace

ORVANE_COMPONENT(ShopCoinItem);

void ShopCoinItem::DeclareFields(Fields& fields) {
  fields.Required("coinIcon", coinIcon);
  fields.Required("coinCountText", coinCountText);
  fields.Required("buyBtnText", buyBtnText);
  fields.Required("buyBtn", buyBtn);
  fields.Required("adPlate", adPlate);
  fields.Required("remainTimeText", remainTimeText);
}

void ShopCoinItem::Init(const ShopCoinData& data) {
  m_ShopCoinData = &data;
  Node().SetName(fmt::format("Coins{}", data.Id));
  ShowSprite(coinIcon, fmt::format("ShopCoinIcon_{}", data.IconId));
  coinCountText->SetText(StringUtil::DigitToString(data.CoinAmount));
  // A price of -1 marks an advert offer; the advert plate then takes the place of the price text.
  adPlate->SetActive(IsForAdvert(data));
  buyBtnText->Node().SetActive(!IsForAdvert(data));
  if (!IsForAdvert(data)) buyBtnText->SetText(PriceGlyphs(data.Price));
  buyBtn->onClick.Add(this, &ShopCoinItem::OnClickBuyBtn);
  ShowAdvertsLeft();
}

void ShopCoinItem::ShowAdvertsLeft() {
  // Enabling can come before Init, when there is no row yet.
  if (m_ShopCoinData && IsForAdvert(*m_ShopCoinData))
    remainTimeText->SetText(std::to_string(Shop().RemainAdTimes()));
}

// The answer may outlast the item, so the goods do not depend on it.
void ShopCoinItem::OnClickBuyBtn() {
  const ShopCoinData& data = *m_ShopCoinData;
  // Captures the table row and not `this`, so the row must stay loaded until the answer comes.
  const auto grant = [&data] {
    UserDataManager::Award::GetAward({{PropType::Coin, data.CoinAmount}}, false);
  };
  if (!IsForAdvert(data))
    return PaymentSDK::Ins()->Pay(data.GoodName, data.Commodity, Callback<>::Unowned(grant));

  // Drawn before the check, so a tap that is refused still brings an outdated number up to date.
  ShowAdvertsLeft();
  if (Shop().RemainAdTimes() <= 0) return;
  // Only the redraw is bound to the item; the grant and the count are not.
  ADSDK::Ins()->ShowAD(Callback<>::Unowned([grant, show = Callback<>(this, &ShopCoinItem::ShowAdvertsLeft)] {
    grant();
    // Counted after the advert, so one that is not rewarded costs no turn. The number is read
    // afresh here, not carried over from the tap.
    Shop().SetRemainAdTimes(Shop().RemainAdTimes() - 1);
    show();
  }));
}

}  // namespace orvane

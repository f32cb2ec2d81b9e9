/*
 * Builds the shop's cards once and decides at each opening or refresh which of them show. OnInit
 * makes pack and coin items from the tables; Fold then switches on what fits and gathers the rest
 * in m_FoldedAway, which the button for more empties again. Packs are settled before coins,
 * because the room left for coins depends on the packs above them.
 */
#include "lobby/shop/ShopPlate.h"

#include "framework/events/GameEvents.h"
#include "framework/ui/GuiForm.h"
#include "host/ui/Layout.h"
#include "lobby/packs/GiftPack.h"
#include "lobby/shop/GiftPackItem.h"
#include "lobby/shop/ShopCoinItem.h"
#include "playerdata/records/LocalShopData.h"

namespace orvane {

namespace {

constexpr int kPacksBeforeFold = 2;

}  // namespace

ORVANE_COMPONENT(ShopPlate);

void ShopPlate::DeclareFields(Fields& fields) {
  fields.Required("giftPacksRoot", giftPacksRoot);
  fields.Required("coinsRoot", coinsRoot);
  fields.Required("moreItemBtn", moreItemBtn);
  fields.Required("targetArea", targetArea);
  fields.Required("content", content);
  fields.Required("packTemplate", packTemplate);
  fields.Required("unlimitedPackTemplate", unlimitedPackTemplate);
  fields.Required("coinTemplate", coinTemplate);
}

void ShopPlate::OnEnable() {
  GameEntry::Event().Subscribe<ShopRefreshEventArgs>(this, &ShopPlate::OnShopRefresh);
}

void ShopPlate::OnDisable() {
  // At shutdown the game entry may be gone before the plate is disabled.
  if (GameEntry::IsInitialized()) GameEntry::Event().UnsubscribeAll(this);
}

void ShopPlate::OnInit(const UserData&) {
  moreItemBtn->onClick.Add(this, &ShopPlate::OnclickMoreItem);
  const Tables& tables = *GlobalDataTable::Tables();
  const bool takesPayment = UserDataManager::LocalData<LocalShopData>().IsShowPayment();
  for (const GiftPackData& pack : tables.TbGiftPackData->DataList()) {
    // Without payment no pack card is made at all, while coin offers for adverts still are.
    if (!takesPayment) break;
    const Template& card =
        pack.Style.LimitType == GiftPackLimitType::UnLimit ? *unlimitedPackTemplate : *packTemplate;
    m_GiftPackItems.emplace_back(card.Instantiate<GiftPackItem>(giftPacksRoot))->Init(pack);
  }
  for (const ShopCoinData& coins : tables.TbShopCoinData->DataList()) {
    if (takesPayment || ShopCoinItem::IsForAdvert(coins))
      m_ShopCoinItems.emplace_back(coinTemplate->Instantiate<ShopCoinItem>(coinsRoot))->Init(coins);
  }
  // The form has already given its own buttons their click.
  for (const SceneObject* root : {giftPacksRoot, coinsRoot}) {
    for (Button* button : root->GetAllInChildren<Button>())
      button->onClick.Add(this, &GuiForm::PlayClickFeedback);
  }
}

void ShopPlate::Fold() {
  // Starts afresh, or the button for more could bring back a pack whose sale has ended since.
  m_FoldedAway.clear();
  // Each item is switched off and on, since it reads the record when it is enabled.
  int packsOnSale = 0;
  for (GiftPackItem* item : m_GiftPackItems) {
    item->Node().SetActive(false);
    if (!GiftPack::IsOnSale(item->Data())) continue;
    // Every pack on sale is counted, limited ones too, but a limited one shows whatever the count.
    // With three unlimited packs and then a limited one, the counts 0 and 1 fit, 2 is folded away,
    // and the limited pack at 3 still shows.
    const bool fits = packsOnSale++ < kPacksBeforeFold || GiftPack::IsLimited(item->Data());
    fits ? item->Node().SetActive(true) : FoldAway(item->Node());
  }
  for (ShopCoinItem* item : m_ShopCoinItems) {
    item->Node().SetActive(false);
    item->Node().SetActive(true);
  }

  // Back to the top before measuring, since the items' world corners move with the content.
  content->SetAnchoredPosition({0, 0});
  // Must run before the button is set below, because it can add to m_FoldedAway.
  CoinItemIsOn();
  moreItemBtn->Node().SetActive(!m_FoldedAway.empty());
}

void ShopPlate::FoldAway(SceneObject& item) { m_FoldedAway.emplace_back(&item)->SetActive(false); }

void ShopPlate::CoinItemIsOn() {
  const std::vector<Layout*> outerFirst = content->GetAllInChildren<Layout>();
  // Walked backwards, so that inner layouts are arranged before the ones around them. Without this
  // the corners would still be those from before the items were switched.
  std::for_each(outerFirst.rbegin(), outerFirst.rend(), std::mem_fn(&Layout::Arrange));
  for (ShopCoinItem* item : m_ShopCoinItems) {
    if (!IsRectTransformVisible(*item->Node().GetRect())) FoldAway(item->Node());
  }
}

bool ShopPlate::IsRectTransformVisible(const RectTransform& child) const {
  // Compares heights alone: with the area's corner at 100, an item's at 120 or exactly 100 passes
  // and one at 80 does not. An item above the area passes as well.
  return targetArea->WorldCorners().back().y <= child.WorldCorners().back().y;
}

void ShopPlate::OnclickMoreItem() {
  // The exchange empties the member first, so the loop walks a list of its own even if enabling an
  // item leads to another fold.
  for (SceneObject* item : std::exchange(m_FoldedAway, {})) item->SetActive(true);
  moreItemBtn->Node().SetActive(false);
}

}  // namespace orvane

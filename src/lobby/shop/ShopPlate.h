#pragma once

#include "host/content/Template.h"
#include "host/ui/Button.h"
#include "lobby/widgets/LobbyPlate.h"

namespace orvane {

class GiftPackItem;
class ShopCoinItem;

// The shop: the packs on sale, then coins. It opens folded to what fits, with a button for the rest.
class ShopPlate : public LobbyPlate {
 public:
  void DeclareFields(Fields& fields) override;

  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData&) override { Fold(); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnShopRefresh() { Fold(); }
  void Fold();
  void FoldAway(SceneObject& item);
  // Folds away the coin items that reach below the visible area.
  void CoinItemIsOn();
  void OnclickMoreItem();
  bool IsRectTransformVisible(const RectTransform& child) const;

  Handle<SceneObject> giftPacksRoot;
  Handle<SceneObject> coinsRoot;
  Handle<Button> moreItemBtn;
  Handle<RectTransform> targetArea;
  Handle<SceneObject> content;
  AssetRef<Template> packTemplate;
  AssetRef<Template> unlimitedPackTemplate;
  AssetRef<Template> coinTemplate;
  std::vector<Handle<GiftPackItem>> m_GiftPackItems;
  std::vector<Handle<ShopCoinItem>> m_ShopCoinItems;
  std::vector<Handle<SceneObject>> m_FoldedAway;
};

}  // namespace orvane

/*
 * Puts a rewarded advert in front of a button's action and chooses the icon to go with it. The
 * stored choice between share and advert changes the icon alone; a tap leads to the advert either
 * way.
 */
#include "lobby/rewards/ShareOrAdButton.h"

#include "platform/adverts/ADSDK.h"

namespace orvane {

ORVANE_COMPONENT(ShareOrAdButton);

void ShareOrAdButton::DeclareFields(Fields& fields) {
  fields.Required("type", type);
  fields.Required("iconImage", iconImage);
  fields.Required("shareSprite", shareSprite);
  fields.Required("adSprite", adSprite);
}

void ShareOrAdButton::AddListener(std::function<bool()> before, Callback<> action) {
  Node().Get<Button>()->onClick.Add(this, [before, action] {
    if (action && (!before || before())) ADSDK::Ins()->ShowAD(action);
  });
}

void ShareOrAdButton::SetNextShareOrAD() {
  m_ShareOrAd = UserDataManager::LocalData<LocalWXShareData>().GetShareOrAd(type);
  SetIconImage();
}

}  // namespace orvane

#pragma once

#include <array>

#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "playerdata/records/LocalWXShareData.h"

namespace orvane {

constexpr auto FieldNames(ShareButtonType) {
  return std::to_array<std::string_view>({"PrizeDrawButton", "GetAwardButton"});
}

// Beside a button: makes the player pay for its action with a rewarded advert.
class ShareOrAdButton : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  // A tap asks `before`, if there is one, then shows the advert, and runs `action` once that has been
  // watched. Both end with the owner of `action`.
  void AddListener(std::function<bool()> before, Callback<> action);
  void SetNextShareOrAD();

 private:
  void OnCreate() override { SetNextShareOrAD(); }
  void SetIconImage() { iconImage->SetSprite(m_ShareOrAd == ShareOrAd::AD ? adSprite : shareSprite); }

  ShareButtonType type{};
  Handle<Image> iconImage;
  AssetRef<Sprite> shareSprite;
  AssetRef<Sprite> adSprite;
  ShareOrAd m_ShareOrAd = ShareOrAd::AD;
};

}  // namespace orvane

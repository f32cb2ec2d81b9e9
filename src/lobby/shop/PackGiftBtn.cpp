#include "lobby/shop/PackGiftBtn.h"

#include "lobby/widgets/Pictures.h"
#include "playerdata/records/LocalShopData.h"

namespace orvane {

ORVANE_COMPONENT(PackGiftBtn);

void PackGiftBtn::DeclareFields(Fields& fields) { fields.Required("iconImage", iconImage); }

void PackGiftBtn::OnShow() {
  auto& shop = UserDataManager::LocalData<LocalShopData>();
  ShowSprite(iconImage, shop.IsUserHasOnlyOneGiftToBuy()    ? "PackGift_3"
                        : shop.IsUserHasEveryDayGiftToBuy() ? "PackGift_2"
                                                            : "PackGift_1");
}

}  // namespace orvane

#include "lobby/shop/PackGiftBtn.h"

#include "lobby/widgets/Pictures.h"
#include "playerdata/records/LocalShopData.h"

namespace orvane {

ORVANE_COMPONENT(PackGiftBtn);

void PackGiftBtn::DeclareFields(Fields& fields) { fields.Required("iconImage", iconImage); }

void PackGiftBtn::OnShow() {
  auto& shop = UserDataManager::LocalData<LocalShopData>();
  const char* icon = shop.IsUserHasOnlyOneGiftToBuy()    ? "PackGift_3"
                     : shop.IsUserHasEveryDayGiftToBuy() ? "PackGift_2"
                                                         : "PackGift_1";
  // Asked every second during a visit; a reload would cancel the one under way.
  if (icon == m_Icon) return;
  m_Icon = icon;
  ShowSprite(iconImage, icon);
}

}  // namespace orvane

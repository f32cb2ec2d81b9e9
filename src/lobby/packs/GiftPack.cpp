/*
 * Holds the rules for selling gift packs, over the shop record and the pack table. Limited packs
 * come in two kinds, daily and first-charge, and each has its own sale state and its own mark that
 * the end is known. Other packs have no window and stay on sale. Buy hands payment to the SDK,
 * then delivers the goods and tells the listeners.
 */
#include "lobby/packs/GiftPack.h"

#include "framework/GameEntry.h"
#include "framework/events/GameEvents.h"
#include "platform/payment/PaymentSDK.h"
#include "playerdata/records/LocalShopData.h"

namespace orvane {

namespace GiftPack {
namespace {

LocalShopData& Shop() { return UserDataManager::LocalData<LocalShopData>(); }

bool IsDaily(const GiftPackData& pack) { return pack.Style.LimitType == GiftPackLimitType::EveryDay; }

}  // namespace

const GiftPackData& Limited(GiftPackLimitType type) {
  // Any type but EveryDay yields the first-charge pack, so the type should be one of the two
  // limited ones.
  return GlobalDataTable::Tables()->TbGiftPackData->Get(
      type == GiftPackLimitType::EveryDay ? LocalShopData::kDailyPack : LocalShopData::kFirstChargePack);
}

bool IsLimited(const GiftPackData& pack) {
  return IsDaily(pack) || pack.Style.LimitType == GiftPackLimitType::OnlyOne;
}

bool IsOnSale(const GiftPackData& pack) {
  if (!IsLimited(pack)) return true;
  return IsDaily(pack) ? Shop().IsUserHasEveryDayGiftToBuy() : Shop().IsUserHasOnlyOneGiftToBuy();
}

DateTime EndTime(const GiftPackData& pack) {
  // The window is counted in hours from the unlock: unlocked at 10:00 with 24 hours, it ends at
  // 10:00 the next day.
  return Shop().GetGiftPackUnLockTime(pack.Id) + std::chrono::hours(pack.ApperTime);
}

bool IsEndKnown(const GiftPackData& pack) {
  // A pack that isn't daily is answered from the first-charge mark, so ask this about limited
  // packs only. SetEndKnown divides them the same way.
  return IsDaily(pack) ? Shop().IsTodayGiftEndOn() : Shop().IsEndFirstChargeOn();
}

void SetEndKnown(const GiftPackData& pack) {
  IsDaily(pack) ? Shop().SetIsTodayGiftEndOn(true) : Shop().SetIsEndFirstChargeOn(true);
}

void Buy(const GiftPackData& pack, Callback<> delivered) {
  // The pack is captured by reference and read when the payment is answered, so it must outlive
  // the payment; don't pass a temporary.
  const auto deliver = [&pack, delivered] {
    PaymentSDK::Ins()->GetGoodsByGoodsId(pack.Commodity);
    // Goods come first, so listeners that look at the shop again find the purchase already made.
    if (IsLimited(pack)) GameEntry::Event().Fire(ShopRefreshEventArgs::Create());
    delivered();
  };
  PaymentSDK::Ins()->Pay(pack.GoodName, pack.Commodity, Callback<>::Unowned(deliver));
}

}  // namespace GiftPack

}  // namespace orvane

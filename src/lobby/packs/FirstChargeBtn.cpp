/*
 * Supplies the pack-specific answers that the timed offer button needs: whether the offer is on,
 * when it ends and what to open at the end. They come from GiftPack, for the pack that the
 * serialized type selects.
 */
#include "lobby/packs/FirstChargeBtn.h"

#include "framework/GameEntry.h"
#include "lobby/packs/FirstChargeOpenArgs.h"
#include "lobby/packs/GiftPack.h"
#include "playerdata/records/LocalShopData.h"

namespace orvane {

class FirstChargeForm;
class TodayGiftForm;

ORVANE_COMPONENT(FirstChargeBtn);

void FirstChargeBtn::DeclareFields(Fields& fields) {
  TimedOfferBtn::DeclareFields(fields);
  // Chooses the pack for the whole button, so it must match the form that the button stands for.
  fields.Required("type", type);
}

void FirstChargeBtn::Show() {
  TimedOfferBtn::Show();
  if (type != GiftPackLimitType::OnlyOne) return;
  Log::Info("新手特惠是否打开：");
  // Read after the base class's Show, so the log tells the resulting state of the button.
  if (Node().IsActiveSelf()) return Log::Info("商品打开");
  const DateTime unlockTime =
      UserDataManager::LocalData<LocalShopData>().GetGiftPackUnLockTime(GiftPack::Limited(type).Id);
  Log::Info("商品不打开当前时间：{}  _ {}", DateTime::Now().ToString(), unlockTime.ToString());
}

bool FirstChargeBtn::IsOn() { return GiftPack::IsOnSale(GiftPack::Limited(type)); }

DateTime FirstChargeBtn::EndTime() { return GiftPack::EndTime(GiftPack::Limited(type)); }

void FirstChargeBtn::OnEnded() {
  // A pack already bought, or whose end was already shown, gets no closing offer. The form opened
  // below sets that mark itself.
  if (GiftPack::IsEndKnown(GiftPack::Limited(type))) return;
  const auto form =
      type == GiftPackLimitType::OnlyOne ? TypeName<FirstChargeForm>() : TypeName<TodayGiftForm>();
  GameEntry::UI().OpenUIForm(form, FirstChargeOpenArgs{true, type}, UIGroup::PopUp);
}

}  // namespace orvane

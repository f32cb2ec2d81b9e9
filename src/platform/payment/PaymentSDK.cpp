/*
 * Takes a purchase from the channel's payment call to the goods. Pay covers the screen with the
 * wait overlay, hands the product id to the channel and turns its answers into at most one
 * delivery and one failure tip. GetGoodsByGoodsId looks an id up through Product and grants what
 * it finds, with no payment involved.
 */
#include "platform/payment/PaymentSDK.h"

#include "framework/GameEntry.h"
#include "framework/feedback/UIExtend.h"
#include "framework/ui/UIComponent.h"
#include "host/engine/Application.h"
#include "platform/channel/ChannelSDKManager.h"
#include "platform/payment/Product.h"
#include "playerdata/records/LocalPiggyBankData.h"
#include "playerdata/records/LocalShopData.h"

namespace orvane {

class WaitForm;

namespace {

void DeliverGiftPack(const GiftPackData& pack) {
  UserDataManager::Award::GetAward(ToAwards(pack), false);
  auto& shop = UserDataManager::LocalData<LocalShopData>();
  shop.UserBuyGiftPack(pack.Id);
  // The limit type decides which shop flag ends the offer; a pack with neither of these limits is
  // only recorded as bought.
  if (pack.Style.LimitType == GiftPackLimitType::OnlyOne) shop.SetIsEndFirstChargeOn(true);
  if (pack.Style.LimitType == GiftPackLimitType::EveryDay) shop.SetIsTodayGiftEndOn(true);
}

}  // namespace

ORVANE_COMPONENT(PaymentSDK);

void PaymentSDK::Pay(const std::string& /*goodName*/, const std::string& productId, Callback<> success) {
  if (Application::IsEditor()) return success();
  // The channel passes on every answer, also one that the platform repeats or sends late. A success after a
  // failure still delivers, since the player was charged; after the delivery nothing more is shown.
  struct Outcome {
    bool isDelivered = false;
    bool isFailureShown = false;
  };
  // Copies of the lambda share one Outcome, so the flags hold across repeated answers: failure,
  // failure, success shows one tip and then delivers once.
  const auto finish = [success, outcome = std::make_shared<Outcome>()](bool isPaid) {
    if (outcome->isDelivered) return;
    if (GameEntry::UI().IsFormOpen<WaitForm>()) GameEntry::UI().CloseUIForm<WaitForm>();
    if (isPaid) {
      // Set before the call, so that an answer arriving while the goods are granted is ignored.
      outcome->isDelivered = true;
      success();
    } else if (!std::exchange(outcome->isFailureShown, true)) {
      UIExtend::ShowTips("购买失败，请稍后重试");
    }
  };
  // Opened before the payment starts, since a channel may answer inside the call and the overlay
  // would then open after its own closing.
  GameEntry::UI().OpenUIForm<WaitForm>(nullptr, UIGroup::TopMost);
  ChannelSDKManager::Instance()->Payment(productId, {this, finish});
}

void PaymentSDK::GetGoodsByGoodsId(const std::string& goodsId) {
  const Product product = Product::Find(goodsId);
  if (product.coins) {
    UserDataManager::Award::GetAward({{PropType::Coin, product.coins->CoinAmount}}, false);
  } else if (product.pack) {
    DeliverGiftPack(*product.pack);
  } else if (product.isPiggyBank) {
    auto& bank = UserDataManager::LocalData<LocalPiggyBankData>();
    bank.DeliverPiggyBank(bank.CurCoinCount());
  }
}

}  // namespace orvane

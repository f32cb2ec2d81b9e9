#include "platform/adverts/ADSDK.h"

#include <array>
#include <nlohmann/json.hpp>

#include "framework/GameEntry.h"
#include "framework/feedback/UIExtend.h"
#include "framework/log/Log.h"
#include "framework/sound/SoundExtension.h"
#include "framework/ui/UIComponent.h"
#include "host/core/Clock.h"
#include "host/core/Console.h"
#include "host/engine/Application.h"
#include "host/net/WireJson.h"
#include "host/tasks/Waits.h"
#include "platform/channel/ChannelSDKManager.h"
#include "platform/payment/DeliveredOrders.h"
#include "platform/payment/PaymentSDK.h"
#include "platform/payment/Product.h"
#include "playerdata/records/LocalSettingData.h"

namespace orvane {

class WaitForm;

namespace {

constexpr std::chrono::seconds kVideoGap(2);
constexpr std::chrono::milliseconds kVibrationGap(500);

// Only what delivery uses is read strictly: platforms differ in the types of the other fields (a price
// of 6.0, a time as text), and an order must not be lost for one of them.
struct MakeUpOrder {
  std::string purchaseOrderId;
  std::string productId;

  static void DescribeFields(auto&& field) {
    field("purchaseOrderId", &MakeUpOrder::purchaseOrderId);
    field("productId", &MakeUpOrder::productId);
  }
};

// The fields that are logged as they come; the purchase token is not among them.
constexpr std::array kLoggedFields = {
    "purchaseOrderId",  "applicationId", "productId",   "purchaseTime", "productType",
    "developerPayload", "signedTime",    "environment", "countryCode",  "price",
    "currency",         "finishStatus",  "needFinish"};

std::string LoggedRecord(std::string_view json) {
  const auto record = nlohmann::ordered_json::parse(json, nullptr, false);
  auto logged = nlohmann::ordered_json::object();
  if (record.is_object()) {
    for (const char* key : kLoggedFields) {
      if (const auto found = record.find(key); found != record.end()) logged[key] = *found;
    }
  }
  return logged.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

LocalSettingData& Switches() { return UserDataManager::LocalData<LocalSettingData>(); }

void ResumeMusic() {
  if (Switches().MusicState() == CheckedState::On) SoundExtension::PlaySound(SoundType::LobbyMusic);
}

// Whether `gap` has passed since `last`, which then moves to now. On the steady clock, so that a wall clock
// set back does not hold every later request off.
bool PassGate(std::optional<std::int64_t>& last, std::chrono::milliseconds gap) {
  const std::int64_t now = Clock::SteadyMilliseconds();
  if (last && now - *last < gap.count()) return false;
  last = now;
  return true;
}

}  // namespace

ORVANE_COMPONENT(ADSDK);

void ADSDK::ShowAD(Callback<> success) {
  const auto finish = [success = success.Once()](bool isRewarded) {
    if (isRewarded) success();
    ResumeMusic();
  };
  if (Application::IsEditor()) return finish(true);
  if (!PassGate(m_LastShowTime, kVideoGap)) return UIExtend::ShowTips("广告正在加载中，请稍后再试");
  SoundExtension::StopSound(SoundType::LobbyMusic);
  ChannelSDKManager::Instance()->ShowRewardedVideoAd({this, finish});
}

void ADSDK::Vibrate() {
  if (Switches().VibrationState() == CheckedState::On && PassGate(m_LastVibrateTime, kVibrationGap)) {
    ChannelSDKManager::Instance()->Vibrate();
  }
}

void ADSDK::Comment(Callback<> success) {
  if (Application::IsEditor()) {
    Log::Info("编辑器模式：模拟好评成功");
    return success();
  }
  const auto finish = [success](bool hasRated) {
    if (hasRated) success();
  };
  ChannelSDKManager::Instance()->ShowComment({this, finish});
}

void ADSDK::Login(Callback<> done) {
  GameEntry::UI().OpenUIForm<WaitForm>(nullptr, UIGroup::TopMost);
  m_LoginCallBack = std::move(done);
}

bool ADSDK::Receive(std::string_view receiver, const std::string& text) {
  if (receiver == "MakeUpHM") {
    MakeUpHM(text);
    return true;
  }
  return receiver == "OnInitCallBack" || receiver == "OnLoginCallBack" ||
         receiver == "OnVerifyPlayerHMCallBack" || receiver == "OnQueryEnvHMCallback";
}

Task<> ADSDK::MakeUpHM(std::string json) {
  MakeUpOrder record;
  std::string failure;
  try {
    record = WireJson::Parse<MakeUpOrder>(json);
  } catch (const std::exception& error) {
    failure = error.what();
  }
  Console::Info("[鸿蒙调用]MakeUpHM:" + LoggedRecord(json));
  if (!failure.empty()) Log::Warning(failure);
  if (record.productId.empty()) co_return Console::Info("没有找到对应商品");
  co_await Until(UserDataManager::IsLoaded);
  const std::string& orderId = record.purchaseOrderId;
  if (!orderId.empty() && DeliveredOrders::WasDelivered(orderId)) {
    co_return Console::Info("[补单]订单已发放，不再补发：" + orderId);
  }
  if (!Product::Find(record.productId)) co_return Console::Info("没有找到对应商品" + record.productId);
  PaymentSDK::Ins()->GetGoodsByGoodsId(record.productId);
  // In the same frame as the goods, so that the two reach the save together.
  if (!orderId.empty()) DeliveredOrders::Add(orderId);
}

}  // namespace orvane

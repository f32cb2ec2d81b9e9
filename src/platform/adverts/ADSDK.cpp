#include "platform/adverts/ADSDK.h"

#include "framework/GameEntry.h"
#include "framework/feedback/UIExtend.h"
#include "framework/log/Log.h"
#include "framework/sound/SoundExtension.h"
#include "framework/ui/UIComponent.h"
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

// Leaves out the record's purchase token, so that printing it is safe.
struct MakeUpResult {
  std::string purchaseOrderId;
  std::string applicationId;
  std::string productId;
  std::int64_t purchaseTime = 0;
  std::string productType;
  std::string developerPayload;
  std::int64_t signedTime = 0;
  std::string environment;
  std::string countryCode;
  int price = 0;
  std::string currency;
  std::string finishStatus;
  bool needFinish = false;

  static void DescribeFields(auto&& field) {
    field("purchaseOrderId", &MakeUpResult::purchaseOrderId);
    field("applicationId", &MakeUpResult::applicationId);
    field("productId", &MakeUpResult::productId);
    field("purchaseTime", &MakeUpResult::purchaseTime);
    field("productType", &MakeUpResult::productType);
    field("developerPayload", &MakeUpResult::developerPayload);
    field("signedTime", &MakeUpResult::signedTime);
    field("environment", &MakeUpResult::environment);
    field("countryCode", &MakeUpResult::countryCode);
    field("price", &MakeUpResult::price);
    field("currency", &MakeUpResult::currency);
    field("finishStatus", &MakeUpResult::finishStatus);
    field("needFinish", &MakeUpResult::needFinish);
  }
};

LocalSettingData& Switches() { return UserDataManager::LocalData<LocalSettingData>(); }

void ResumeMusic() {
  if (Switches().MusicState() == CheckedState::On) SoundExtension::PlaySound(SoundType::LobbyMusic);
}

// Whether `gap` has passed since `last`, which then moves to now.
bool PassGate(DateTime& last, TimeSpan gap) {
  if (DateTime::Now() - last < gap) return false;
  last = DateTime::Now();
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
  MakeUpResult record;
  std::string failure;
  try {
    record = WireJson::Parse<MakeUpResult>(json);
  } catch (const std::exception& error) {
    failure = error.what();
  }
  Console::Info("[鸿蒙调用]MakeUpHM:" + WireJson::Print(record));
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

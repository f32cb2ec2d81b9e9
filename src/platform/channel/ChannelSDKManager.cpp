#include "platform/channel/ChannelSDKManager.h"

#include <fmt/core.h>

#include "host/content/Fields.h"
#include "host/core/Console.h"
#include "host/core/Time.h"
#include "platform/FrameworkBridges.h"
#include "platform/channel/AndroidSDK.h"
#include "platform/channel/HostActivity.h"

namespace orvane {
namespace {

struct Receiver {
  std::string_view name;
  std::string_view area;
  std::string_view description;
  void (ChannelSDK::*answer)(const std::string&);
};

constexpr Receiver kReceivers[] = {
    {"OnInitSuccess", "InitSDK", "初始化回调", &ChannelSDK::OnInitSDKSucceed},
    {"OnLoginSuccess", "Login", "登录成功回调", &ChannelSDK::OnLoginSuccess},
    {"OnLoginFail", "Login", "登录失败回调", &ChannelSDK::OnLoginFail},
    {"OnVerifyPlayerCallBack", "VerifyPlayer", "实名回调", &ChannelSDK::OnVerifyPlayerCallBack},
    {"OnPayCallBack", "Pay", "支付回调", &ChannelSDK::OnPayCallBack},
    {"VideoFinishCallBack", "Video", "激励视频回调", &ChannelSDK::VideoFinishCallBack},
    {"OnVideoPlayFinish", "Video", "激励视频播放完成回调", &ChannelSDK::VideoFinishCallBack},
    {"VideoCloseCallBack", "Video", "激励视频关闭回调", &ChannelSDK::VideoCloseCallBack},
    {"MakeUpCallBack", "MakeUp", "补单回调", &ChannelSDK::OnMakeUpCallBack},
    {"OnCanRateCallBack", "Comment", "能否评价回调", &ChannelSDK::OnCanRateCallBack},
};

}  // namespace

ORVANE_COMPONENT(ChannelSDKManager);

ChannelSDKManager::ChannelSDKManager() = default;
ChannelSDKManager::~ChannelSDKManager() = default;

void ChannelSDKManager::DeclareFields(Fields& fields) { fields.Optional("isDebugMode", isDebugMode); }

void ChannelSDKManager::OnCreate() {
  if (s_Instance) return Node().Destroy();
  s_Instance = this;
  const bool isAndroid = HostActivity::Find() != nullptr;
  Console::Info(isAndroid ? "初始化渠道SDK《Android平台》" : "初始化渠道SDK《默认平台》");
  m_CurrentChannelSDK = isAndroid ? std::make_unique<AndroidSDK>() : std::make_unique<ChannelSDK>();
  m_CurrentChannelSDK->InitializeChannelSDK();
  m_Bridges = std::make_unique<FrameworkBridges>();
}

void ChannelSDKManager::OnDestroy() { m_Bridges.reset(); }

void ChannelSDKManager::OnFrame() {
  if (m_CurrentChannelSDK) m_CurrentChannelSDK->Update(Time::DeltaTime());
}

void ChannelSDKManager::OnFocusChanged(bool hasFocus) {
  if (!m_CurrentChannelSDK) return;
  DebugLine(fmt::format("[ChannelSDKManager]焦点切换: {0}", hasFocus ? "True" : "False"));
  hasFocus ? m_CurrentChannelSDK->OnExitBackEnd() : m_CurrentChannelSDK->OnEnterBackEnd();
}

void ChannelSDKManager::DebugLine(std::string_view line) {
  if (s_Instance && s_Instance->isDebugMode) Console::Write(LogLevel::Debug, line);
}

ChannelSDK& ChannelSDKManager::Channel(std::string_view area, std::string_view operation) {
  DebugLine(fmt::format("[ChannelSDKManager][{}]触发{}", area, operation));
  return *m_CurrentChannelSDK;
}

bool ChannelSDKManager::Receive(std::string_view receiver, const std::string& text) {
  const auto found = std::ranges::find(kReceivers, receiver, &Receiver::name);
  if (found == std::end(kReceivers)) return false;
  (Channel(found->area, found->description).*found->answer)(text);
  return true;
}

void ChannelSDKManager::GetSafeArea(RectTransform* panel) {
  DebugLine("[ChannelSDKManager]获取安全区域");
  m_CurrentChannelSDK->GetSafeArea(panel);
}

void ChannelSDKManager::RegisterBackEndCallBack(Callback<> onEnterBackground, Callback<> onLeaveBackground) {
  m_CurrentChannelSDK->RegisterBackEndCallBack(std::move(onEnterBackground), std::move(onLeaveBackground));
}

}  // namespace orvane

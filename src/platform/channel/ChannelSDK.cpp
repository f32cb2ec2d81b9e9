#include "platform/channel/ChannelSDK.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "host/core/Console.h"
#include "host/device/Device.h"
#include "host/device/Files.h"
#include "host/device/Preferences.h"
#include "host/engine/Application.h"
#include "platform/channel/ChannelSDKManager.h"

namespace orvane {
namespace {

void Trace(const std::string& line) { ChannelSDKManager::DebugLine("[ChannelSDK]" + line); }

// Traces an operation with the text that it works on, and passes that on.
std::string Traced(const std::string& operation, std::string subject) {
  Trace("默认SDK" + operation + " " + subject);
  return subject;
}

}  // namespace

bool ChannelSDK::IsPaid(std::string_view answer) {
  const bool isPaid = std::ranges::equal(answer, std::string_view("true"), {},
                                         [](unsigned char c) { return std::tolower(c); });
  if (!isPaid) Console::Warning(fmt::format("[ChannelSDK]支付未成功：\"{}\"", answer));
  return isPaid;
}

void ChannelSDK::GetSafeArea(RectTransform*) { Trace("默认SDK获取安全区域"); }

void ChannelSDK::RegisterBackEndCallBack(Callback<> onEnterBackground, Callback<> onLeaveBackground) {
  m_OnEnterBackground = std::move(onEnterBackground);
  m_OnLeaveBackground = std::move(onLeaveBackground);
}

void ChannelSDK::OnEnterBackEnd() {
  Trace("默认SDK进入后台");
  m_OnEnterBackground();
}

void ChannelSDK::OnExitBackEnd() {
  Trace("默认SDK退出后台");
  m_OnLeaveBackground();
}

void ChannelSDK::InitSDK(Completion done) {
  Trace("默认SDK初始化");
  m_OnInit = std::move(done);
  OnInitSDKSucceed("True");
}

void ChannelSDK::Login(Completion done) {
  Trace("默认SDK登录");
  m_OnLogin = std::move(done);
  OnLoginSuccess("True");
}

void ChannelSDK::VerifyPlayer(Completion done) {
  Trace("默认SDK实名认证");
  m_OnVerify = std::move(done);
}

void ChannelSDK::Payment(const std::string&, Completion done) {
  Trace("默认SDK支付");
  m_OnPay = std::move(done);
  OnPayCallBack("True");
}

void ChannelSDK::ShowRewardedVideoAd(Completion done) {
  Trace("默认SDK激励视频");
  m_OnVideoFinish = std::move(done);
  VideoFinishCallBack("True");
}

void ChannelSDK::ShowRecommend(Completion done) {
  Trace("默认SDK推荐");
  m_OnRecommend = std::move(done);
  OnShowRecommendComplete("True");
}

void ChannelSDK::ShowComment(Completion done) {
  Trace("默认SDK评价");
  done(true);
}

void ChannelSDK::SetMakeUpCallBack(Callback<std::string> deliver) {
  Trace("默认补单");
  m_OnMakeUp = std::move(deliver);
}

void ChannelSDK::MakeUp() { Trace("默认补单"); }

void ChannelSDK::ExitApplication() {
  Trace("默认SDK退出游戏");
  Application::Quit();
}

void ChannelSDK::ShowBannerVideoAd() { Trace("默认SDK横幅广告"); }

void ChannelSDK::CloseBannerVideoAd() { Trace("默认SDK关闭横幅广告"); }

void ChannelSDK::ShowOpenAd() { Trace("默认SDK开屏广告"); }

void ChannelSDK::ShowInsertAd() { Trace("默认SDK插屏广告"); }

void ChannelSDK::Vibrate() { Trace("默认SDK震动"); }

bool ChannelSDK::GetCanRate() { return false; }

bool ChannelSDK::SupportComment() {
  Trace("默认SDK支持评价");
  return true;
}

bool ChannelSDK::SupportCommentReward() {
  Trace("默认SDK支持评价奖励");
  return true;
}

bool ChannelSDK::SupportCommentGood() {
  Trace("默认SDK支持好评");
  return true;
}

std::string ChannelSDK::GetLanguage() { return Traced("获取语言", Device::Language()); }

std::string ChannelSDK::GetNickName() {
  Trace("默认SDK获取用户昵称");
  return "";
}

std::string ChannelSDK::GetPlayerId() {
  Trace("默认SDK获取用户ID");
  return "玩家id:10000";
}

void ChannelSDK::WriteAllBytes(const std::string& path, ByteView bytes) {
  Files::Write(Traced("写入byte数组", path), bytes);
}

Bytes ChannelSDK::ReadAllBytes(const std::string& path) { return Files::Read(Traced("读取byte数组", path)); }

void ChannelSDK::WriteAllText(const std::string& path, const std::string& text) {
  Files::WriteText(Traced("写入文本 " + text, path), text);
}

std::string ChannelSDK::ReadAllText(const std::string& path) {
  return Files::ReadText(Traced("读取文本", path));
}

bool ChannelSDK::ExistsFile(const std::string& path) {
  return Files::Exists(Traced("判断文件是否存在", path));
}

void ChannelSDK::DeleteFile(const std::string& path) { Files::Delete(Traced("删除文件", path)); }

bool ChannelSDK::ExistsDirectory(const std::string& path) {
  return Files::FolderExists(Traced("判断目录是否存在", path));
}

void ChannelSDK::CreateDirectory(const std::string& path) { Files::CreateFolder(Traced("创建目录", path)); }

void ChannelSDK::DeleteDirectory(const std::string& path) {
  Files::DeleteEmptyFolder(Traced("删除目录", path));
}

std::string ChannelSDK::GetStreamingAssetsPath() {
  return Traced("获取只读资源路径", Device::ProgramFolder());
}

std::string ChannelSDK::GetDataPath() { return Traced("获取应用数据路径", Device::ProgramFolder()); }

std::string ChannelSDK::GetPersistentDataPath() {
  return Traced("获取存档路径", Device::PersistentDataPath());
}

void ChannelSDK::LocalStorageSetItem(const std::string& key, const std::string& value) {
  Preferences::SetString(key, Traced("写入键值 " + key, value));
}

std::string ChannelSDK::LocalStorageGetItem(const std::string& key, const std::string& fallback) {
  Trace("默认SDK读取键值");
  return Preferences::GetString(key, fallback);
}

bool ChannelSDK::LocalStorageContainsKey(const std::string& key) {
  Trace("默认SDK判断键是否存在");
  return Preferences::HasKey(key);
}

void ChannelSDK::LocalStorageRemoveItem(const std::string& key) {
  Trace("默认SDK删除键值");
  Preferences::DeleteKey(key);
}

void ChannelSDK::LocalStorageClear() {
  Trace("默认SDK清空键值");
  Preferences::DeleteAll();
}

void ChannelSDK::LocalStorageSave() {
  Trace("默认SDK保存键值");
  Preferences::Save();
}

void ChannelSDK::OnInitSDKSucceed(const std::string&) {
  Trace("默认SDK初始化回调");
  Run(m_OnInit, true);
}

void ChannelSDK::OnLoginSuccess(const std::string&) {
  Trace("默认SDK登录回调");
  Run(m_OnLogin, true);
}

void ChannelSDK::OnLoginFail(const std::string&) {
  Trace("默认SDK登录失败回调");
  Run(m_OnLogin, false);
}

void ChannelSDK::OnVerifyPlayerCallBack(const std::string&) {
  Trace("实名回调");
  Run(m_OnVerify, true);
}

void ChannelSDK::OnMakeUpCallBack(const std::string& text) {
  Trace("默认补单");
  Run(m_OnMakeUp, text);
}

void ChannelSDK::OnPayCallBack(const std::string& text) {
  Trace("默认SDK支付回调");
  Run(m_OnPay, IsPaid(text));
}

void ChannelSDK::VideoFinishCallBack(const std::string&) {
  Trace("默认SDK激励视频回调");
  Run(m_OnVideoFinish, true);
}

void ChannelSDK::VideoCloseCallBack(const std::string&) { Trace("默认SDK激励视频关闭回调"); }

void ChannelSDK::OnCanRateCallBack(const std::string&) { Trace("默认SDK能否评价回调"); }

void ChannelSDK::OnShowRecommendComplete(const std::string&) {
  Trace("默认SDK推荐回调");
  Run(m_OnRecommend, true);
}

}  // namespace orvane

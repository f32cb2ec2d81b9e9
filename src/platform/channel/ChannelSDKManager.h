#pragma once

#include <memory>

#include "host/scene/Component.h"
#include "platform/channel/ChannelSDK.h"

namespace orvane {

class FrameworkBridges;

// The one way to the platform: traces each operation and passes it to the current channel, which it owns.
// It exists before the procedures start; see ChannelSDK for the operations.
class ChannelSDKManager : public Component {
 public:
  using Completion = ChannelSDK::Completion;
  enum class ChannelName { Taptap, Hykb, Guanbao };

  ChannelSDKManager();
  ~ChannelSDKManager() override;
  void DeclareFields(Fields& fields) override;

  static Handle<ChannelSDKManager> Instance() { return s_Instance; }
  // Dropped unless `isDebugMode` is on.
  static void DebugLine(std::string_view line);

  // Passes on the platform's named answer; false when there is no receiver of that name.
  bool Receive(std::string_view receiver, const std::string& text);

  // "Other" until the platform has answered InitSDK.
  const std::string& GetChannelName() const { return m_CurrentChannelSDK->Name(); }
  void GetSafeArea(RectTransform* panel);
  void RegisterBackEndCallBack(Callback<> onEnterBackground, Callback<> onLeaveBackground);

  void InitSDK(Completion done) { Channel("InitSDK", "初始化SDK").InitSDK(std::move(done)); }
  void Login(Completion done) { Channel("Login", "登录").Login(std::move(done)); }
  void VerifyPlayer(Completion done) { Channel("VerifyPlayer", "实名认证").VerifyPlayer(std::move(done)); }
  void Payment(const std::string& productId, Completion done) {
    Channel("Pay", "支付").Payment(productId, std::move(done));
  }
  void ShowRewardedVideoAd(Completion done) {
    Channel("Video", "激励视频").ShowRewardedVideoAd(std::move(done));
  }
  void ShowRecommend(Completion done) { Channel("Recommend", "推荐").ShowRecommend(std::move(done)); }
  void ShowComment(Completion done) { Channel("Comment", "评价").ShowComment(std::move(done)); }

  void SetMakeUpCallBack(Callback<std::string> deliver) {
    Channel("MakeUp", "设置补单回调").SetMakeUpCallBack(std::move(deliver));
  }
  void MakeUp() { Channel("MakeUp", "补单").MakeUp(); }

  void ExitApplication() { Channel("Exit", "退出游戏").ExitApplication(); }
  void ShowBannerVideoAd() { Channel("Video", "横幅广告").ShowBannerVideoAd(); }
  void CloseBannerVideoAd() { Channel("Video", "关闭横幅广告").CloseBannerVideoAd(); }
  void ShowOpenAd() { Channel("Video", "开屏广告").ShowOpenAd(); }
  void ShowInsertAd() { Channel("Video", "插屏广告").ShowInsertAd(); }
  void Vibrate() { Channel("Vibrate", "震动").Vibrate(); }
  bool GetCanRate() { return Channel("Comment", "查询能否评价").GetCanRate(); }
  bool SupportComment() { return Channel("Comment", "查询是否支持评价").SupportComment(); }
  bool SupportCommentReward() { return Channel("Comment", "查询是否支持评价奖励").SupportCommentReward(); }
  bool SupportCommentGood() { return Channel("Comment", "查询是否支持好评").SupportCommentGood(); }
  std::string GetLanguage() { return Channel("InfoSystem", "获取语言").GetLanguage(); }
  std::string GetNickName() { return Channel("InfoSystem", "获取用户昵称").GetNickName(); }
  std::string GetPlayerId() { return Channel("InfoSystem", "获取用户ID").GetPlayerId(); }

  void WriteAllBytes(const std::string& path, ByteView bytes) {
    Channel("FileSystem", "本地写入byte数组").WriteAllBytes(path, bytes);
  }
  Bytes ReadAllBytes(const std::string& path) {
    return Channel("FileSystem", "本地读取byte数组").ReadAllBytes(path);
  }
  void WriteAllText(const std::string& path, const std::string& text) {
    Channel("FileSystem", "本地写入文本").WriteAllText(path, text);
  }
  std::string ReadAllText(const std::string& path) {
    return Channel("FileSystem", "本地读取文本").ReadAllText(path);
  }
  bool ExistsFile(const std::string& path) {
    return Channel("FileSystem", "判断文件是否存在").ExistsFile(path);
  }
  void DeleteFile(const std::string& path) { Channel("FileSystem", "删除文件").DeleteFile(path); }
  bool ExistsDirectory(const std::string& path) {
    return Channel("FileSystem", "判断目录是否存在").ExistsDirectory(path);
  }
  void CreateDirectory(const std::string& path) { Channel("FileSystem", "创建目录").CreateDirectory(path); }
  void DeleteDirectory(const std::string& path) { Channel("FileSystem", "删除目录").DeleteDirectory(path); }
  std::string GetStreamingAssetsPath() {
    return Channel("FileSystem", "获取只读资源路径").GetStreamingAssetsPath();
  }
  std::string GetDataPath() { return Channel("FileSystem", "获取应用数据路径").GetDataPath(); }
  std::string GetPersistentDataPath() {
    return Channel("FileSystem", "获取存档路径").GetPersistentDataPath();
  }

  void LocalStorageSetItem(const std::string& key, const std::string& value) {
    Channel("LocalStorage", "写入键值").LocalStorageSetItem(key, value);
  }
  std::string LocalStorageGetItem(const std::string& key, const std::string& fallback) {
    return Channel("LocalStorage", "读取键值").LocalStorageGetItem(key, fallback);
  }
  bool LocalStorageContainsKey(const std::string& key) {
    return Channel("LocalStorage", "判断键是否存在").LocalStorageContainsKey(key);
  }
  void LocalStorageRemoveItem(const std::string& key) {
    Channel("LocalStorage", "删除键值").LocalStorageRemoveItem(key);
  }
  void LocalStorageClear() { Channel("LocalStorage", "清空键值").LocalStorageClear(); }
  void LocalStorageSave() { Channel("LocalStorage", "保存键值").LocalStorageSave(); }

  bool isDebugMode = true;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame() override;
  void OnFocusChanged(bool hasFocus) override;

  ChannelSDK& Channel(std::string_view area, std::string_view operation);

  static inline Handle<ChannelSDKManager> s_Instance;
  std::unique_ptr<ChannelSDK> m_CurrentChannelSDK;
  std::unique_ptr<FrameworkBridges> m_Bridges;
};

}  // namespace orvane

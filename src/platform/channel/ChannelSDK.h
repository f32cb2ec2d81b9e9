#pragma once

#include <string>

#include "host/core/Bytes.h"
#include "host/core/Callback.h"

namespace orvane {

class RectTransform;

// A distribution channel's platform. This base is the default channel: it grants every request at once,
// without any advert or payment, and uses the device's own files and preferences. ChannelSDKManager owns the
// current one.
class ChannelSDK {
 public:
  using Completion = Callback<bool>;

  virtual ~ChannelSDK() = default;

  const std::string& Name() const { return m_ChannelName; }
  virtual void InitializeChannelSDK() {}
  virtual void Update(float /*elapseSeconds*/) {}
  // Lets the channel fit the panel to the part of the screen that it knows to be free.
  virtual void GetSafeArea(RectTransform* panel);

  virtual void RegisterBackEndCallBack(Callback<> onEnterBackground, Callback<> onLeaveBackground);
  virtual void OnEnterBackEnd();
  virtual void OnExitBackEnd();

  // Requests. Each keeps one completion action, which the next request of its kind replaces.
  virtual void InitSDK(Completion done);
  virtual void Login(Completion done);
  virtual void VerifyPlayer(Completion done);
  virtual void Payment(const std::string& productId, Completion done);
  virtual void ShowRewardedVideoAd(Completion done);
  virtual void ShowRecommend(Completion done);
  virtual void ShowComment(Completion done);

  // Orders that were paid and never delivered are pushed to this action by product id.
  virtual void SetMakeUpCallBack(Callback<std::string> deliver);
  virtual void MakeUp();

  virtual void ExitApplication();
  virtual void ShowBannerVideoAd();
  virtual void CloseBannerVideoAd();
  virtual void ShowOpenAd();
  virtual void ShowInsertAd();
  virtual void Vibrate();
  virtual bool GetCanRate();
  virtual bool SupportComment();
  virtual bool SupportCommentReward();
  virtual bool SupportCommentGood();
  virtual std::string GetLanguage();
  virtual std::string GetNickName();
  virtual std::string GetPlayerId();

  // Files; a failure throws FileError.
  virtual void WriteAllBytes(const std::string& path, ByteView bytes);
  virtual Bytes ReadAllBytes(const std::string& path);
  virtual void WriteAllText(const std::string& path, const std::string& text);
  virtual std::string ReadAllText(const std::string& path);
  virtual bool ExistsFile(const std::string& path);
  virtual void DeleteFile(const std::string& path);
  virtual bool ExistsDirectory(const std::string& path);
  virtual void CreateDirectory(const std::string& path);
  virtual void DeleteDirectory(const std::string& path);
  virtual std::string GetStreamingAssetsPath();
  virtual std::string GetDataPath();
  virtual std::string GetPersistentDataPath();

  // The key-value store.
  virtual void LocalStorageSetItem(const std::string& key, const std::string& value);
  virtual std::string LocalStorageGetItem(const std::string& key, const std::string& fallback);
  virtual bool LocalStorageContainsKey(const std::string& key);
  virtual void LocalStorageRemoveItem(const std::string& key);
  virtual void LocalStorageClear();
  virtual void LocalStorageSave();

  // The platform's answers; each runs whatever action is kept at that moment.
  virtual void OnInitSDKSucceed(const std::string& text);
  virtual void OnLoginSuccess(const std::string& text);
  virtual void OnLoginFail(const std::string& text);
  virtual void OnVerifyPlayerCallBack(const std::string& text);
  virtual void OnMakeUpCallBack(const std::string& text);
  virtual void OnPayCallBack(const std::string& text);
  virtual void VideoFinishCallBack(const std::string& text);
  virtual void VideoCloseCallBack(const std::string& text);
  virtual void OnCanRateCallBack(const std::string& text);
  virtual void OnShowRecommendComplete(const std::string& text);

 protected:
  // Takes a copy, because an action may make the request that replaces it.
  template <class Argument>
  static void Run(Callback<Argument> action, const std::type_identity_t<Argument>& argument) {
    action(argument);
  }
  // Only an explicit "true", in any case, means that the player was charged: a cancel, an error code or an
  // empty answer is no payment. Any other answer is logged.
  static bool IsPaid(std::string_view answer);

  std::string m_ChannelName = "Other";
  Completion m_OnInit;
  Completion m_OnLogin;
  Completion m_OnPay;
  Completion m_OnVideoFinish;

 private:
  Completion m_OnVerify;
  Completion m_OnRecommend;
  Callback<std::string> m_OnMakeUp;
  Callback<> m_OnEnterBackground;
  Callback<> m_OnLeaveBackground;
};

}  // namespace orvane

#pragma once

#include "platform/channel/ChannelSDK.h"

namespace orvane {

// The Android channel: requests become calls of the HostActivity, whose answers come on later frames.
class AndroidSDK final : public ChannelSDK {
 public:
  // The back key quits.
  void Update(float elapseSeconds) override;

  void InitSDK(Completion done) override;
  void Login(Completion done) override;
  // A product without a price is answered as not paid.
  void Payment(const std::string& productId, Completion done) override;
  void ShowRewardedVideoAd(Completion done) override;
  // The store never answers, so `done` never runs.
  void ShowComment(Completion done) override;
  void ExitApplication() override;
  bool GetCanRate() override;

  void OnInitSDKSucceed(const std::string& channelName) override;
  void OnLoginSuccess(const std::string& text) override;
  void OnLoginFail(const std::string& reason) override;
  void OnPayCallBack(const std::string& text) override;
  void VideoFinishCallBack(const std::string& text) override;
  void OnCanRateCallBack(const std::string& text) override;

 private:
  void InitCanRate();

  bool m_CanRate = false;
};

}  // namespace orvane

#pragma once

#include <string>

#include "framework/core/Singleton.h"

namespace orvane {

// The maker's advert and analytics service. On this platform events only reach the log.
class KestoTools : public MonoSingleton<KestoTools> {
  using Text = std::string_view;

 public:
  static Handle<KestoTools> Instance() { return Ins(); }

  void Init();
  void UMReport(Text eventId, Text key, Text value);
  std::string GetKestoKey() const { return ""; }

  // The service's iOS side, as it answers elsewhere.
  bool IsIOSVideoAvaliable() const;
  bool IOSAZIsVideoAvaliable(Text /*zoneId*/) const { return false; }
  bool IOSAZPresentVideo(Text /*zoneId*/) { return false; }
  void IOSAZLoadRemoteConfig() {}
  void IOSKestoSdkInit(Text /*objectName*/, Text /*appId*/, Text /*key*/, Text /*channel*/) {}
  void IOSKestoSdkInitAdSdk() {}
  void IOSKestoSdkreviewPort() {}
  std::string IOSKestoSdkgetParamOf(Text /*key*/) const { return "null"; }
  bool IOSKestoSdkisCanRate() const { return false; }
  void IOSKestoSdkrateWithTip(Text /*objectName*/, Text /*title*/, Text /*message*/, Text /*yes*/,
                              Text /*no*/, Text /*success*/) {}
  void IOSKestoSdkrateWithUrl(Text /*objectName*/, Text /*success*/) {}
  void IOSPAY(Text /*goodsName*/, Text /*goodsTag*/, Text /*tradeNumber*/, Text /*passThrough*/,
              bool /*isChina*/) {}
  void Vibrate() {}
  std::string AppRatePage() const { return ""; }
  bool SystemVersionAllowShowMJDrainage() const { return true; }
  std::string CHTToCHS(Text text) const { return std::string(text); }
};

// The analytics of the WeChat build, which record nothing here.
class WXUMengSDK : public MonoSingleton<WXUMengSDK> {
 public:
  static Handle<WXUMengSDK> Instance() { return Ins(); }

  void Init(std::string_view /*openId*/) {}
  void TrackUMEvent(std::string_view /*eventId*/, std::string_view /*key*/, std::string_view /*value*/) {}
};

}  // namespace orvane

#pragma once

#include <string>

#include "framework/core/Singleton.h"
#include "host/core/Bytes.h"
#include "host/core/Callback.h"
#include "host/core/DateTime.h"
#include "host/tasks/Task.h"

namespace orvane {

class RectTransform;
enum class GameCoreLogLevel;

// The bridge to the WeChat mini-game host. Outside that host a request never reports back, except in the
// editor, where it succeeds at once.
class WXSDK : public Singleton<WXSDK>, public Object {
 public:
  struct ShareVerdict {
    bool isSuccess = false;
    std::string message;
  };

  void Init();
  void Login(const Callback<>& success) { SucceedInEditor(success); }
  void ShowRewardedVideo(const Callback<>& complete, const Callback<>& /*fail*/ = {}) {
    SucceedInEditor(complete);
  }
  void Share(const Callback<>& success = {}, const Callback<std::string>& /*fail*/ = {}) {
    SucceedInEditor(success);
  }
  void ShareToGroup(const Callback<>& success = {}, const Callback<>& /*fail*/ = {}) {
    SucceedInEditor(success);
  }

  // Judges by how long the player stayed away whether something was really shared.
  ShareVerdict IsShareSuccess(DateTime shareTime);
  // Asks the order service whether a payment went through, and closes the wait overlay.
  Task<> IOSCheck(std::string requestId, Callback<> paid);
  // Asks where the player is, and from that sets CanIosPlayerPayByCity.
  Task<> CanIosPlayerPay();
  bool CanIosPlayerPayByCity() const { return m_CanIosPlayerPayByCity; }

  Bytes ReadAllBytes(const std::string& path);
  // These log that the platform lacks them.
  std::string GetWXFilePath();
  bool WriteAllText(const std::string& path, ByteView bytes);
  bool Exists(const std::string& path);
  std::string ReadAllText(const std::string& path);

  // These need the host.
  void KestoWXLogin(const std::string& /*code*/, const Callback<>& /*success*/) {}
  void AndroidPayment(const std::string& /*goodsId*/, const Callback<>& /*success*/) {}
  void IOSPayment(const std::string& /*goodsId*/, const Callback<>& /*success*/) {}
  void WXPayment(const std::string& /*goodsId*/, const Callback<>& /*success*/) {}
  void GetGroupId(const std::string& /*encryptedData*/, const std::string& /*iv*/) {}
  void GetSafeArea(RectTransform* /*panel*/) {}
  void WXVideoInit() {}
  void Vibrate() {}
  void InitShareRightTop() {}
  void GetShareInfo() {}
  void WriteLog(GameCoreLogLevel /*level*/, std::string_view /*message*/) {}

 private:
  static void SucceedInEditor(const Callback<>& success);

  bool m_CanIosPlayerPayByCity = false;
};

}  // namespace orvane

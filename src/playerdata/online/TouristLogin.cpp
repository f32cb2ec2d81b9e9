/*
 * Posts the device's identity to the account service and keeps the reply and its token for the
 * run. Accept checks the reply step by step and throws at the first fault; Login catches that,
 * logs it and returns false. The token is stored only after the last check, so a refused login
 * leaves an earlier token in place although LastReply already shows the refusal.
 */
#include "playerdata/online/TouristLogin.h"

#include "framework/log/Log.h"
#include "host/content/Settings.h"
#include "host/core/PerRun.h"
#include "host/device/Device.h"
#include "host/net/Http.h"
#include "host/net/Secret.h"
#include "host/net/WireJson.h"

namespace orvane {
namespace {

constexpr float kTimeoutSeconds = 2;

struct TouristLoginReqParams {
  std::string deviceCode;
  std::string deviceType;
  int packageChannel = 0;
  int productCode = 0;

  static void DescribeFields(auto&& field) {
    field("deviceCode", &TouristLoginReqParams::deviceCode);
    field("deviceType", &TouristLoginReqParams::deviceType);
    field("packageChannel", &TouristLoginReqParams::packageChannel);
    field("productCode", &TouristLoginReqParams::productCode);
  }
};

PerRun<std::optional<TouristLoginRespParams>> s_LastReply;
PerRun<std::string> s_UserToken;

// The service may quote a token back, this reply's or the last one's.
std::string WithoutTokens(std::string text, const TouristLoginRespParams& reply) {
  // The reply's own token is removed separately, because on a refusal it never reaches
  // s_UserToken, the only one WithoutToken knows.
  if (reply.data) text = WithoutSecret(std::move(text), reply.data->userToken);
  return TouristLogin::WithoutToken(std::move(text));
}

void Accept(const HttpResponse& response) {
  if (!response.IsSuccess()) throw std::runtime_error(response.error);
  auto reply = WireJson::Parse<TouristLoginRespParams>(response.body);
  *s_LastReply = reply;
  // Login logs the exception's text as it stands, so the tokens must be taken out here.
  if (reply.code != 0) throw std::runtime_error(WithoutTokens(reply.msg, reply));
  // Without a token the cloud could only be asked anonymously.
  if (WireJson::Required(reply.data).userToken.empty())
    throw std::runtime_error("the reply has no userToken");
  *s_UserToken = reply.data->userToken;
  reply.data->userToken.clear();
  // Names and messages may quote the token, so only what a reader of the log needs.
  Log::Info("游客登录成功：userId {} loginCnt {}", reply.data->userId, reply.data->loginCnt);
}

}  // namespace

Task<bool> TouristLogin::Login() {
  try {
    const std::string url = Settings::SecureAddress("accountHost", "/account/v1/guest/login");
    if (url.empty() || !Device::IsNetworkReachable()) co_return false;
    // The packageChannel is not set and keeps its default of 0.
    const TouristLoginReqParams request{.deviceCode = Device::UniqueIdentifier(),
                                        .deviceType = Device::Model(),
                                        .productCode = Settings::Number("productCode")};
    // Reaching the next line means success, as Accept reports each failure by throwing.
    Accept(co_await Http::Send(HttpRequest::PostJson(url, WireJson::Print(request), kTimeoutSeconds)));
    co_return true;
  } catch (const std::exception& error) {
    Log::Error("游客登录失败：{}", error.what());
    co_return false;
  }
}

// Mutable on purpose of use: the cloud load writes its userId into this reply and reads the
// guest's name from it.
std::optional<TouristLoginRespParams>& TouristLogin::LastReply() { return *s_LastReply; }

const std::string& TouristLogin::UserToken() { return *s_UserToken; }

std::string TouristLogin::WithoutToken(std::string text) {
  return WithoutSecret(std::move(text), *s_UserToken);
}

}  // namespace orvane

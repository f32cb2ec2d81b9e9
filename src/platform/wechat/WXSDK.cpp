/*
 * Holds the WeChat side of the game: judging shares, confirming iOS orders with the order server
 * and deciding by city whether iOS players can pay. The network work runs in coroutines that log
 * their errors and do not pass them on. The WeChat file calls have no support on this platform and
 * log an error, apart from ReadAllBytes, which reads an ordinary file.
 */
#include "platform/wechat/WXSDK.h"

#include "framework/GameEntry.h"
#include "framework/log/Log.h"
#include "framework/ui/UIComponent.h"
#include "host/content/Settings.h"
#include "host/core/Random.h"
#include "host/device/Files.h"
#include "host/engine/Application.h"
#include "host/net/Http.h"
#include "host/net/WireJson.h"
#include "playerdata/online/TouristLogin.h"
#include "playerdata/records/LocalWXShareData.h"

namespace orvane {

class WaitForm;

namespace {

// Compared whole with the city in the reply, so the final character has to be there too.
constexpr std::string_view kRefusedCities[] = {"深圳市", "广州市", "上海市", "北京市", "重庆市"};

struct UserIPData {
  std::string city;
  std::string country;
  std::string countryCode;

  static void DescribeFields(auto&& field) {
    field("city", &UserIPData::city);
    field("country", &UserIPData::country);
    field("countryCode", &UserIPData::countryCode);
  }
};

struct OrderData {
  std::string goodsID;

  static void DescribeFields(auto&& field) { field("goodsID", &OrderData::goodsID); }
};

// Throws when the request fails, and IOSCheck catches it, so an order that could not be checked is
// never reported as paid.
Task<bool> IsOrderPaid(std::string requestId) {
  const int userId = TouristLogin::LastReply().value().data.value().userId;
  // The user id goes with it, and the answer decides whether goods are given.
  const std::string url = Settings::SecureAddress(
      "orderHost", fmt::format("/order/valid/{0}/{1}", userId, HttpRequest::Escape(requestId)));
  Log::Info("IOS支付校验接口：" + url);
  const HttpResponse response = co_await Http::Send(HttpRequest::Get(url));
  if (!response.IsSuccess()) throw std::runtime_error(response.error);
  // Not the body, which may quote the token.
  const auto reply = WireJson::Parse<ServiceReply<OrderData>>(response.body);
  // The data is required only when the code is 0; an error reply logs its message instead.
  Log::Info(
      reply.code != 0
          ? fmt::format("Error in response: code {} {}", reply.code, TouristLogin::WithoutToken(reply.msg))
          : "微信购买商品ID:" + TouristLogin::WithoutToken(WireJson::Required(reply.data).goodsID));
  co_return reply.code == 0;
}

}  // namespace

void WXSDK::SucceedInEditor(const Callback<>& success) {
  if (Application::IsEditor()) success();
}

void WXSDK::Init() {
  Log::Info("微信初始化");
  // Not awaited: Init returns at once, and the flag keeps its earlier value until the answer
  // comes.
  CanIosPlayerPay();
}

WXSDK::ShareVerdict WXSDK::IsShareSuccess(DateTime shareTime) {
  const double secondsAway = TotalSeconds(DateTime::Now() - shareTime);
  const int sharesToday = UserDataManager::LocalData<LocalWXShareData>().TodayShareCount();
  Log::Info("【微信分享】判断分享是否成功");
  Log::Info("【微信分享】分享时间间隔：{}", secondsAway);
  Log::Info("【微信分享】今日第几次分享：{}", sharesToday);

  // An absence of 2.5 seconds fails at a count of 0, which needs more than 3, but passes at 1,
  // which needs more than 2. A count of 2 passes after any time.
  if (sharesToday == 2 || secondsAway > (sharesToday == 0 ? 3 : 2)) return {.isSuccess = true};
  if (sharesToday != 1) return {.message = "分享失败，请重试"};
  // Only a short absence at a count of 1 gets here, where a random draw chooses between success
  // and the tip to try another group.
  if (Random::Range(0, 2) == 0) return {.isSuccess = true};
  return {.message = "请尝试分享不同群"};
}

Task<> WXSDK::IOSCheck(std::string requestId, Callback<> paid) {
  try {
    if (co_await IsOrderPaid(requestId)) paid();
  } catch (const std::exception& error) {
    Log::Error("Request Error: {}", error.what());
  }
  // Placed after the catch, so the overlay goes whether the order was paid, refused or could not
  // be checked.
  GameEntry::UI().CloseUIForm<WaitForm>();
}

Task<> WXSDK::CanIosPlayerPay() {
  try {
    const std::string url = Settings::Address("ipLocationHost", "/lobby/ip");
    // Without a configured address the flag is left as it was.
    if (url.empty()) co_return;
    const HttpResponse response = co_await Http::Send(HttpRequest::Get(url));
    if (!response.IsSuccess()) throw std::runtime_error(response.error);
    const auto place = WireJson::Parse<UserIPData>(response.body);
    for (const std::string& part : {place.country, place.countryCode, place.city})
      Log::Info("用户IP地址为：" + part);
    // Only the city decides; the country and its code are just logged. A failed lookup never
    // reaches this line and leaves the flag alone.
    m_CanIosPlayerPayByCity = std::ranges::count(kRefusedCities, place.city) == 0;
  } catch (const std::exception& error) {
    Log::Error("获取用户IP失败：{}", error.what());
  }
}

Bytes WXSDK::ReadAllBytes(const std::string& path) { return Files::Read(path); }

std::string WXSDK::GetWXFilePath() {
  Log::Error("该平台不支持获取微信文件路径");
  return "";
}

bool WXSDK::WriteAllText(const std::string&, ByteView) {
  Log::Error("该平台不支持文件写入微信");
  return false;
}

// False here means that the question is unsupported, not that the file is absent.
bool WXSDK::Exists(const std::string&) {
  Log::Error("该平台不支持判断文件是否存在微信");
  return false;
}

std::string WXSDK::ReadAllText(const std::string&) {
  Log::Error("该平台不支持文件读取微信");
  return "";
}

}  // namespace orvane

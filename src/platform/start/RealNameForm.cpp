/*
 * Checks the typed name and number, sends them to a verification service and lets an adult through
 * to the login. The free and the signed check each build their own request, then share Check,
 * which waits for the response and passes the body to the handler for that service. Both handlers
 * end in OnVerified on a match, and otherwise show a tip and may count a failure against the
 * person. The success callback is static, so it can be set before a form exists.
 */
#include "platform/start/RealNameForm.h"

#include "framework/feedback/UIExtend.h"
#include "framework/log/Log.h"
#include "framework/values/StringUtil.h"
#include "framework/values/Url.h"
#include "host/content/Fields.h"
#include "host/core/PerRun.h"
#include "host/device/Device.h"
#include "host/net/Http.h"
#include "host/net/WireJson.h"
#include "playerdata/records/LocalRealNameData.h"

namespace orvane {
namespace {

// Counts of 0 and 1 still allow a request; at 2 no more are sent for that person.
constexpr int kMaxFailures = 2;
constexpr float kPayTimeoutSeconds = 3;

constexpr const char* kIncompleteTip = "认证失败：请填写正确的信息";
constexpr const char* kMismatchTip = "认证失败：请填写正确的身份证信息";
constexpr const char* kNetworkTip = "网络连接失败，请检查网络连接重新尝试";

// The order matters, because the values are compared with the status number in the reply: 0, 1 and
// 2.
enum FreeStatus { kMatch, kUndecided, kMismatch };

// The deciding members are optional, so that a reply without them is never taken for a yes.
struct FreeResult {
  std::optional<int> status;

  static void DescribeFields(auto&& field) { field("status", &FreeResult::status); }
};

struct FreeData {
  FreeResult result;

  static void DescribeFields(auto&& field) { field("result", &FreeData::result); }
};

struct FreeReply {
  std::optional<int> errcode;
  FreeData data;

  static void DescribeFields(auto&& field) {
    field("errcode", &FreeReply::errcode);
    field("data", &FreeReply::data);
  }
};

struct PayData {
  std::optional<bool> check;
  std::optional<int> age;

  static void DescribeFields(auto&& field) {
    field("check", &PayData::check);
    field("age", &PayData::age);
  }
};

struct PayReply {
  std::optional<int> code;
  PayData data;

  static void DescribeFields(auto&& field) {
    field("code", &PayReply::code);
    field("data", &PayReply::data);
  }
};

PerRun<Callback<>> s_OnSuccess;

LocalRealNameData& Record() { return UserDataManager::LocalData<LocalRealNameData>(); }

}  // namespace

ORVANE_COMPONENT(RealNameForm);

void RealNameForm::SetOnRealNameSuccessCallback(Callback<> callback) { *s_OnSuccess = std::move(callback); }

void RealNameForm::DeclareFields(Fields& fields) {
  PopUpBase::DeclareFields(fields);
  fields.Required("nameBar", nameBar);
  fields.Required("numberBar", numberBar);
  fields.Required("conformBtn", conformBtn);
}

void RealNameForm::OnInit(const UserData& userData) {
  PopUpBase::OnInit(userData);
  conformBtn->onClick.Add(this, &RealNameForm::OnClickConformBtn);
}

void RealNameForm::OnClose(bool isShutdown, const UserData& userData, bool isPopStack) {
  // The fields are emptied on closing, so the next opening does not show the last player's name
  // and number.
  PopUpBase::OnClose(isShutdown, userData, isPopStack);
  nameBar->SetText("");
  numberBar->SetText("");
}

void RealNameForm::OnClickConformBtn() {
  if (!Identity::IsValidName(nameBar->GetText())) return UIExtend::ShowTips("请输入正确的姓名");
  const Identity person = Identity::FromTyped(nameBar->GetText(), numberBar->GetText());
  if (person.number.empty()) return UIExtend::ShowTips(kIncompleteTip);
  if (!Identity::IsValidNumber(person.number)) return UIExtend::ShowTips("请输入正确的身份证号");
  // The count belongs to the name and number together, so a corrected entry starts from its own
  // count.
  if (Record().GetRealNameInfoFailTimes(person.Key()) < kMaxFailures) StartConformFree(person);
}

Task<> RealNameForm::StartConformFree(Identity person) {
  const HttpRequest::Pairs form = {{"ai", StringUtil::Md5Sum(Device::UniqueIdentifier())},
                                   {"name", person.name},
                                   {"idNum", person.number}};
  return Check(person, HttpRequest::PostForm(Url::RealNameFreeUrl(), form), &RealNameForm::OnFreeReply);
}

Task<> RealNameForm::StartConformPay(Identity person) {
  // The signed check keeps a failure count separate from the free one.
  if (Record().GetPayRealNameInfoFailTimes(person.Key()) >= kMaxFailures) {
    UIExtend::ShowTips(kIncompleteTip);
    return {};
  }
  const std::string sign =
      StringUtil::MD5Encrypt(person.name + person.number + Settings::Text("realNameSignSuffix"));
  const HttpRequest::Pairs form = {{"realName", person.name}, {"cardNo", person.number}, {"sign", sign}};
  return Check(person, HttpRequest::PostForm(Url::RealNamePayUrl(), form, kPayTimeoutSeconds),
               &RealNameForm::OnPayReply);
}

// The person and the request are taken by value, because the caller's objects may be gone when the
// coroutine resumes after the wait.
Task<> RealNameForm::Check(Identity person, HttpRequest request, ReplyHandler onReply) {
  const HttpResponse response = co_await Http::Send(std::move(request));
  // A failed transport says nothing about the person, so it is not counted as a failure.
  if (!response.IsSuccess()) {
    Log::Error("认证失败" + response.error);
    co_return UIExtend::ShowTips(kNetworkTip);
  }
  try {
    (this->*onReply)(person, response.body);
  } catch (const std::exception& error) {
    // In both handlers counting is the last step, so one that throws while reading its reply has
    // counted nothing.
    Log::Error("认证失败{}", error.what());
  }
}

void RealNameForm::OnFreeReply(const Identity& person, const std::string& body) {
  const auto reply = WireJson::Parse<FreeReply>(body);
  // A non-zero errcode is treated as a mismatch without reading the status. With errcode 0, status
  // 0 verifies, while 1 and 2 show different tips and both count.
  const int status =
      WireJson::Required(reply.errcode) != 0 ? kMismatch : WireJson::Required(reply.data.result.status);
  if (status == kMatch) return OnVerified(Identity::GetAgeByIDCard(person.number));
  // Any other status, such as 3, neither shows a tip nor counts.
  if (status != kUndecided && status != kMismatch) return;
  if (status == kUndecided) Log::Warning("虽然请求成功，但是信息无效...");
  UIExtend::ShowTips(status == kUndecided ? kNetworkTip : kMismatchTip);
  Record().SetRealNameInfoFailTimes(person.Key());
}

void RealNameForm::OnPayReply(const Identity& person, const std::string& body) {
  const auto reply = WireJson::Parse<PayReply>(body);
  const int code = WireJson::Required(reply.code);
  // The check member is read only when the code is 0, and the age only when the check is true, so
  // an error reply may leave both out.
  if (code == 0 && WireJson::Required(reply.data.check))
    return OnVerified(WireJson::Required(reply.data.age));
  if (code != 0) Log::Info("实名验证失败。请求错误:{}", code);
  UIExtend::ShowTips(code != 0 ? "实名验证失败" : "实名验证失败, 姓名与身份证不匹配.");
  Record().SetPayRealNameInfoFailTimes(person.Key());
}

void RealNameForm::OnVerified(int age) {
  // A minor gets a tip and nothing is recorded; the form stays open for another entry.
  if (age < Identity::kAdultAge) return UIExtend::ShowTips("认证成功，您已被识别为未成年人。请重新认证。");
  // Recorded before the form's state is looked at, so a confirmation that arrives after closing is
  // still kept.
  Record().SetIsRealName(true);
  // A double tap sends two requests, and only the first answer logs in.
  if (!Available() || IsClosing()) return;
  UIExtend::ShowTips("认证成功");
  // Closed before the callback runs, so that a second answer finds the form closing and does not
  // log in again.
  Close();
  (*s_OnSuccess)();
}

}  // namespace orvane

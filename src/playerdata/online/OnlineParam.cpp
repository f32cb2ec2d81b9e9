/*
 * Keeps a version text, an examining flag and a parameter map in one state for the run. Init sets
 * the defaults; GetOnlineParam fetches the parameters over HTTP, has ReadParameters turn the body
 * into the map, and then lets OnGetParamSuccess derive the version and the flag. When the request
 * itself fails, the state stays as it was.
 */
#include "playerdata/online/OnlineParam.h"

#include "framework/GameEntry.h"
#include "framework/log/Log.h"
#include "framework/resource/ResourceComponent.h"
#include "host/content/Settings.h"
#include "host/core/PerRun.h"
#include "host/net/Http.h"
#include "host/net/WireJson.h"
#include "platform/analytics/KestoTools.h"
#include "playerdata/online/TouristLogin.h"

namespace orvane {
namespace {

struct Parameter {
  std::optional<std::string> name;
  std::optional<std::string> value;

  static void DescribeFields(auto&& field) {
    field("name", &Parameter::name);
    field("value", &Parameter::value);
  }
};

struct ParameterReply {
  int code = 0;
  std::vector<Parameter> dataList;

  static void DescribeFields(auto&& field) {
    field("code", &ParameterReply::code);
    field("dataList", &ParameterReply::dataList);
  }
};

struct State {
  std::string version;
  bool isExamining = false;
  std::map<std::string, std::string> parameters;
};

PerRun<State> s_State;

// Never passes a parse failure on: an unreadable body or a nonzero code is logged and gives an
// empty map.
std::map<std::string, std::string> ReadParameters(const std::string& body) {
  std::map<std::string, std::string> parameters;
  try {
    const auto reply = WireJson::Parse<ParameterReply>(body);
    Log::Info("获取在线参数 : " + TouristLogin::WithoutToken(WireJson::Print(reply)));
    if (reply.code != 0) Log::Error("获取在线参数失败 errcode: {}", reply.code);
    // An entry without a name or a value is dropped, and for a repeated name the last value wins.
    for (const auto& [name, value] : reply.dataList) {
      if (reply.code == 0 && name && value) parameters[*name] = *value;
    }
  } catch (const std::exception&) {
    Log::Error("获取在线参数失败 Error");
  }
  return parameters;
}

}  // namespace

// Not a coroutine: the defaults are already set when the call returns, even before the task is
// awaited.
Task<> OnlineParam::Init() {
  s_State->version = "0.0.0";
  s_State->isExamining = true;
  return {};
}

Task<> OnlineParam::GetOnlineParam() {
  const std::string url =
      Settings::Address("gameParamHost", "/KestoGameServer/app/v1/gameParam/" +
                                             HttpRequest::Escape(KestoTools::Instance()->GetKestoKey()));
  if (url.empty()) co_return;
  const HttpResponse response = co_await Http::Send(HttpRequest::Get(url));
  if (!response.IsSuccess()) co_return Log::Error("获取在线参数失败: {0}", response.ResultName());
  // Replaces the whole map, so parameters of an earlier fetch do not linger and iterators into
  // ParamDict become invalid.
  s_State->parameters = ReadParameters(response.body);
  Log::Info("获取在线参数完成 ---------- ");
  OnGetParamSuccess();
}

void OnlineParam::OnGetParamSuccess() {
  try {
    s_State->version = GetParamOf("Version");
    s_State->isExamining = s_State->version == GameEntry::Resource().GetVersion();
  } catch (const std::exception& error) {
    Log::Error("在线参数转换异常：{}", error.what());
  }
}

const std::string& OnlineParam::Version() { return s_State->version; }

bool OnlineParam::IsExamining() { return s_State->isExamining; }

const std::map<std::string, std::string>& OnlineParam::ParamDict() { return s_State->parameters; }

}  // namespace orvane

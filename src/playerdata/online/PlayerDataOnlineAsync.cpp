/*
 * Fetches the cloud save and turns it into a PlayerData. ToPlayerData checks the transport, the
 * service's code and the data in turn and throws at the first failure; LoadPlayerDataOnline
 * catches it, logs it without the token and returns nothing. The login comes first, since the
 * request carries its token, and the player's name is taken from its reply.
 */
#include "playerdata/online/PlayerDataOnlineAsync.h"

#include <algorithm>
#include <limits>

#include "framework/log/Log.h"
#include "host/content/Settings.h"
#include "host/net/Http.h"
#include "host/net/WireJson.h"
#include "playerdata/online/TouristLogin.h"

namespace orvane {
namespace {

constexpr float kTimeoutSeconds = 2;

// The service's id for each prop. An id that is not listed here is ignored on loading.
constexpr std::pair<int, PropType> kPropIds[] = {{374, PropType::Ice},       {375, PropType::Meteorite},
                                                 {376, PropType::Laser},     {377, PropType::LineOfSight},
                                                 {378, PropType::HourGlass}, {379, PropType::Bomb}};

struct OnlineProp {
  int propID = 0;
  std::int64_t propCnt = 0;

  static void DescribeFields(auto&& field) {
    field("propID", &OnlineProp::propID);
    field("propCnt", &OnlineProp::propCnt);
  }
};

struct OnlineData {
  int userId = 0;
  std::int64_t coinCount = 0;
  int userCurLevel = 0;
  bool isRealName = false;
  std::string updateTime;
  std::vector<OnlineProp> props;

  static void DescribeFields(auto&& field) {
    field("userId", &OnlineData::userId);
    field("coinCount", &OnlineData::coinCount);
    field("userCurLevel", &OnlineData::userCurLevel);
    field("isRealName", &OnlineData::isRealName);
    field("updateTime", &OnlineData::updateTime);
    field("props", &OnlineData::props);
  }
};

// Every check of a count tests it against 0, so a negative one could never be used up or bought back to zero.
template <class Count>
Count InRange(std::string_view name, std::int64_t value) {
  // Clamps in 64 bits before narrowing, since a direct cast to int could turn a large count
  // negative: for int, 3000000000 becomes 2147483647 and -5 becomes 0.
  const Count clamped = std::clamp<std::int64_t>(value, 0, std::numeric_limits<Count>::max());
  if (clamped != value) Log::Warning("云端存档的{}超出范围：{}，按{}读取", name, value, clamped);
  return clamped;
}

PlayerData ToPlayerData(const HttpResponse& response) {
  if (!response.IsSuccess()) throw std::runtime_error(response.error);
  const auto reply = WireJson::Parse<ServiceReply<OnlineData>>(response.body);
  // The body may quote the token; its fields are logged once read.
  if (reply.code != 0) throw std::runtime_error(fmt::format("服务区数据：code {} {}", reply.code, reply.msg));

  const OnlineData& data = WireJson::Required(reply.data);
  // A reference into the stored login reply, so the userId written below is seen by later callers
  // of LastReply. Without a reply or its data, value() throws and the load ends as a failed one.
  TouristLoginRespData& guest = TouristLogin::LastReply().value().data.value();
  guest.userId = data.userId;
  // The time is passed on as text, unparsed; UserDataManager judges whether it can be read and is
  // newer.
  PlayerData save{.UpdateTime = data.updateTime,
                  .GameData = {.UserCurLevel = data.userCurLevel,
                               .CoinCount = InRange<std::int64_t>("coinCount", data.coinCount)},
                  .UserData = {.Name = guest.nikeName, .IsRealName = data.isRealName}};
  // Props the reply leaves out keep their default count. A type added to kPropIds needs a count
  // behind PropCount, whose pointer is dereferenced at once.
  for (const OnlineProp& prop : data.props) {
    for (const auto& [id, type] : kPropIds) {
      if (prop.propID == id) *save.GameData.PropCount(type) = InRange<int>("propCnt", prop.propCnt);
    }
  }
  Log::Info("服务区数据：coinCount {} userCurLevel {} props {} updateTime {}", data.coinCount,
            data.userCurLevel, data.props.size(), TouristLogin::WithoutToken(data.updateTime));
  return save;
}

}  // namespace

Task<std::optional<PlayerData>> PlayerDataOnlineAsync::LoadPlayerDataOnline() {
  try {
    const std::string url = Settings::SecureAddress("playerDataHost", "/game/tq/data/load");
    if (url.empty()) co_return std::nullopt;
    HttpRequest request = HttpRequest::PostJson(url, "", kTimeoutSeconds);
    // The body is empty, so this header is what tells the service whose save to load.
    request.headers.emplace_back("token", TouristLogin::UserToken());
    co_return ToPlayerData(co_await Http::Send(std::move(request)));
  } catch (const std::exception& error) {
    Log::Error(TouristLogin::WithoutToken(error.what()));
    co_return std::nullopt;
  }
}

}  // namespace orvane

#pragma once

#include <cstdint>

#include "host/tasks/Task.h"
#include "playerdata/online/ServiceReply.h"

namespace orvane {

struct TouristLoginRespGameConfig {
  std::int64_t serverTime = 0;

  static void DescribeFields(auto&& field) { field("serverTime", &TouristLoginRespGameConfig::serverTime); }
};

struct TouristLoginRespData {
  int userId = 0;
  std::string openID;
  int gameID = 0;
  std::string nikeName;
  int faceID = 0;
  std::string avatarURL;
  int gender = 0;
  int isReal = 0;
  int loginCnt = 0;
  int userRight = 0;
  std::string userToken;
  std::optional<TouristLoginRespGameConfig> gameConfig;

  static void DescribeFields(auto&& field) {
    field("userId", &TouristLoginRespData::userId);
    field("openID", &TouristLoginRespData::openID);
    field("gameID", &TouristLoginRespData::gameID);
    field("nikeName", &TouristLoginRespData::nikeName);
    field("faceID", &TouristLoginRespData::faceID);
    field("avatarURL", &TouristLoginRespData::avatarURL);
    field("gender", &TouristLoginRespData::gender);
    field("isReal", &TouristLoginRespData::isReal);
    field("loginCnt", &TouristLoginRespData::loginCnt);
    field("userRight", &TouristLoginRespData::userRight);
    field("userToken", &TouristLoginRespData::userToken);
    field("gameConfig", &TouristLoginRespData::gameConfig);
  }
};

using TouristLoginRespParams = ServiceReply<TouristLoginRespData>;

// Logs the device in as a guest of the account service. What it learns stays in memory, for the run.
class TouristLogin {
 public:
  // False at once when the service has no address or the device no network. Failures are logged, not thrown.
  static Task<bool> Login();

  // The last reply that could be read, also a refusal.
  static std::optional<TouristLoginRespParams>& LastReply();
  // Empty until a login has succeeded.
  static const std::string& UserToken();
  // The text without any spelling of the token, for the log.
  static std::string WithoutToken(std::string text);
};

}  // namespace orvane

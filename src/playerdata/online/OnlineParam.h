#pragma once

#include <map>
#include <string>

#include "host/tasks/Task.h"

namespace orvane {

// Game parameters held by a remote service. The game sets their defaults at start-up and fetches nothing.
class OnlineParam {
 public:
  static Task<> Init();
  static Task<> GetOnlineParam();

  // No parameter is in use, so every key gives the empty text.
  static std::string GetParamOf(const std::string& /*onlineKey*/) { return ""; }

  static const std::string& Version();
  // Whether this build is the one under review by a store.
  static bool IsExamining();
  // Empty until a fetch has succeeded.
  static const std::map<std::string, std::string>& ParamDict();

 private:
  static void OnGetParamSuccess();
};

}  // namespace orvane

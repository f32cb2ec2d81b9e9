#pragma once

#include <string>
#include <variant>
#include <vector>

#include "host/core/Service.h"

namespace orvane {

// The Android application's activity. A program that has one gets the Android channel; any other the default.
// The activity answers between frames, never inside a call, through HostActivity::Answer.
class HostActivity : public Service<HostActivity> {
 public:
  using Argument = std::variant<std::string, int>;

  virtual ~HostActivity() = default;
  virtual void Call(std::string_view method, const std::vector<Argument>& arguments = {}) = 0;

  // Hands a named answer to its receiver in the game; false when there is none of that name.
  static bool Answer(std::string_view receiver, const std::string& text);
};

}  // namespace orvane

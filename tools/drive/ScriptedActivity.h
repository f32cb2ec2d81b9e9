#pragma once

#include "platform/channel/HostActivity.h"

namespace orvane {

class Driver;

// Stands in for the Android activity: prints each call, and answers only what the script's `answer` says.
class ScriptedActivity final : public HostActivity {
 public:
  explicit ScriptedActivity(Driver& driver) : m_Driver(driver) {}

  void Call(std::string_view method, const std::vector<Argument>& arguments) override;

 private:
  Driver& m_Driver;
};

}  // namespace orvane

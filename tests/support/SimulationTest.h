#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "host/engine/Simulation.h"

namespace orvane {

// A test that runs on the device-free part of the host, with the log captured.
class SimulationTest : public testing::Test {
 protected:
  SimulationTest() {
    Console::Get().SetSink([this](LogLevel, std::string_view line) { log.emplace_back(line); });
  }

  void RunFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      simulation.Update(Time::kPhysicsStep);
      simulation.EndFrame();
    }
  }

  std::vector<std::string> log;
  Simulation simulation{{.virtualClockStart = 0}};
};

}  // namespace orvane

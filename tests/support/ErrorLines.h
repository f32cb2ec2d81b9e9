#pragma once

#include <algorithm>

#include "drive/Driver.h"

namespace orvane {

// Without the two notices that the battle logs as errors in ordinary play.
inline std::vector<std::string> ErrorLines(const Driver& driver) {
  std::vector<std::string> lines;
  std::ranges::copy_if(driver.Log(), std::back_inserter(lines), [](const std::string& line) {
    return line.starts_with("[error]") && !line.ends_with("没有可变异的球") &&
           !line.ends_with("preBall.Node is null");
  });
  return lines;
}

}  // namespace orvane

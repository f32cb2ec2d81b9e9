#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace orvane {

// A misuse of the framework, or a fatal log line.
class GameCoreException : public std::runtime_error {
 public:
  template <class... Args>
  explicit GameCoreException(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace orvane

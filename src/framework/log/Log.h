#pragma once

#include <fmt/core.h>

#include <string_view>
#include <utility>

namespace orvane {

enum class GameCoreLogLevel { Debug, Info, Warning, Error, Fatal };

// The game's log: `Log::Info("text")` or `Log::Info("{0} of {1}", a, b)`. Lines go to the host's console
// while the framework runs. Plain messages, infos of up to three arguments and warnings of one also go to the
// `ILogBridge`. A fatal line is thrown as a `GameCoreException`.
class Log {
 public:
  static void Debug(std::string_view message) { Write(GameCoreLogLevel::Debug, message, true); }
  static void Info(std::string_view message) { Write(GameCoreLogLevel::Info, message, true); }
  static void Warning(std::string_view message) { Write(GameCoreLogLevel::Warning, message, true); }
  static void Error(std::string_view message) { Write(GameCoreLogLevel::Error, message, true); }
  [[noreturn]] static void Fatal(std::string_view message);

  template <class First, class... Rest>
  static void Debug(fmt::format_string<const First&, const Rest&...> format, const First& first,
                    const Rest&... rest) {
    Write(GameCoreLogLevel::Debug, fmt::format(format, first, rest...), false);
  }
  template <class First, class... Rest>
  static void Info(fmt::format_string<const First&, const Rest&...> format, const First& first,
                   const Rest&... rest) {
    Write(GameCoreLogLevel::Info, fmt::format(format, first, rest...), sizeof...(Rest) < 3);
  }
  template <class First, class... Rest>
  static void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first,
                      const Rest&... rest) {
    Write(GameCoreLogLevel::Warning, fmt::format(format, first, rest...), sizeof...(Rest) == 0);
  }
  template <class First, class... Rest>
  static void Error(fmt::format_string<const First&, const Rest&...> format, const First& first,
                    const Rest&... rest) {
    Write(GameCoreLogLevel::Error, fmt::format(format, first, rest...), false);
  }
  template <class First, class... Rest>
  [[noreturn]] static void Fatal(fmt::format_string<const First&, const Rest&...> format, const First& first,
                                 const Rest&... rest) {
    Fatal(fmt::format(format, first, rest...));
  }

  // Switched by `BaseComponent` as the framework starts and stops.
  static void SetConsoleAttached(bool attached);

 private:
  static void Write(GameCoreLogLevel level, std::string_view message, bool bridged);
};

}  // namespace orvane

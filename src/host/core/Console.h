#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/core/Service.h"

namespace orvane {

enum class LogLevel { Debug, Info, Warning, Error, Fatal };

// The host's log. Lines go to standard error unless a sink is set; the first sink also gets the lines written
// before it, such as what the save folder found at start.
class Console : public Service<Console> {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;
  using UnhandledHandler = std::function<void(std::string_view reason, const std::exception_ptr& error)>;

  static void Write(LogLevel level, std::string_view text);
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }

  // Logs and counts an exception that nothing handled.
  static void ReportUnhandled(std::string_view where, const std::exception_ptr& error);

  // Calls out to game code: what it throws is reported, and the frame goes on.
  template <class F>
  static void Guard(std::string_view where, F&& function) {
    try {
      function();
    } catch (...) {
      ReportUnhandled(where, std::current_exception());
    }
  }

  static std::string_view NameOf(LogLevel level);

  void SetSink(Sink sink);
  // While one is set, an unhandled exception is still logged, but handed to it instead of being counted:
  // that is how the loader shows what keeps the game from starting. What it throws is counted.
  void SetUnhandledHandler(UnhandledHandler handler) { m_Handler = std::move(handler); }
  void SetMinimumLevel(LogLevel level) { m_MinimumLevel = level; }
  int UnhandledErrorCount() const { return m_UnhandledErrorCount; }

 private:
  static constexpr size_t kMostEarlyLines = 256;

  Sink m_Sink;
  std::vector<std::pair<LogLevel, std::string>> m_EarlyLines;
  UnhandledHandler m_Handler;
  LogLevel m_MinimumLevel = LogLevel::Debug;
  int m_UnhandledErrorCount = 0;
};

}  // namespace orvane

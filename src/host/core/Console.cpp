/*
 * Sends log lines to the sink, or to standard error while there is none, and keeps up to 256 of
 * the latter for the first sink. Write also works when no Console exists: the line is then printed
 * but not kept. ReportUnhandled logs through Error first, then hands the exception to the handler
 * or counts it.
 */
#include "host/core/Console.h"

#include <fmt/core.h>

#include <cstdio>
#include <string>

namespace orvane {
namespace {

std::string Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& exception) {
    return exception.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

void Console::Write(LogLevel level, std::string_view text) {
  Console* console = Find();
  if (console && level < console->m_MinimumLevel) return;
  if (console && console->m_Sink) {
    console->m_Sink(level, text);
  } else {
    std::fputs(fmt::format("[{}] {}\n", NameOf(level), text).c_str(), stderr);
    if (console && console->m_EarlyLines.size() < kMostEarlyLines)
      console->m_EarlyLines.emplace_back(level, text);
  }
}

void Console::SetSink(Sink sink) {
  m_Sink = std::move(sink);
  // Removing the sink leaves the kept lines in place for the next one.
  if (!m_Sink) return;
  // The list is emptied before the first call, so no later sink gets these lines again.
  for (const auto& [level, text] : std::exchange(m_EarlyLines, {})) m_Sink(level, text);
}

void Console::ReportUnhandled(std::string_view where, const std::exception_ptr& error) {
  const std::string description = Describe(error);
  Error(fmt::format("Unhandled error in {}: {}", where, description));
  Console* console = Find();
  if (!console) return;
  if (!console->m_Handler) {
    ++console->m_UnhandledErrorCount;
    return;
  }
  try {
    const auto handler = console->m_Handler;  // It may replace itself.
    handler(description, error);
  } catch (...) {
    ++console->m_UnhandledErrorCount;
  }
}

std::string_view Console::NameOf(LogLevel level) {
  constexpr std::string_view kNames[] = {"debug", "info", "warning", "error", "fatal"};
  return kNames[static_cast<int>(level)];
}

}  // namespace orvane

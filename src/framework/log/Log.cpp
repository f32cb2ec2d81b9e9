/*
 * Sends each log line to two independent outputs: the console while it is attached, and the bridge
 * if one exists and the caller asked for it. Fatal messages reach neither from here, as they are
 * thrown.
 */
#include "framework/log/Log.h"

#include "framework/core/Bridges.h"
#include "framework/core/GameCoreException.h"
#include "host/core/Console.h"
#include "host/core/PerRun.h"

namespace orvane {
namespace {

PerRun<bool> g_IsConsoleAttached;

void WriteToConsole(GameCoreLogLevel level, std::string_view message) {
  switch (level) {
    case GameCoreLogLevel::Debug:
      return Console::Write(LogLevel::Debug, fmt::format("<color=#888888>{0}</color>", message));
    case GameCoreLogLevel::Info: return Console::Info(message);
    case GameCoreLogLevel::Warning: return Console::Warning(message);
    default: return Console::Error(message);
  }
}

}  // namespace

// Passed as an argument, not as the format, so braces in the message stay plain text.
void Log::Fatal(std::string_view message) { throw GameCoreException("{0}", message); }

void Log::SetConsoleAttached(bool attached) { *g_IsConsoleAttached = attached; }

void Log::Write(GameCoreLogLevel level, std::string_view message, bool bridged) {
  if (*g_IsConsoleAttached) WriteToConsole(level, message);
  if (ILogBridge* bridge = ILogBridge::Find(); bridge && bridged) bridge->Write(level, message);
}

}  // namespace orvane

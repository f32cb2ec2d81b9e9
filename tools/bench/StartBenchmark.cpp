#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/Launch.h"
#include "bench/Benchmark.h"
#include "drive/Driver.h"
#include "host/core/Console.h"
#include "host/draw/Window.h"
#include "host/tasks/Task.h"

namespace orvane {
namespace {

constexpr const char* kFigure = "cold_start_s";
// Set for the process that is timed; it names that process's folder of saves.
constexpr const char* kTimedVariable = "ORVANE_BENCH_TIMED_START";
constexpr unsigned kLimitSeconds = 30;

Task<> ExitAtStartScreen() {
  co_await Until([] { return Driver::FindComponent("LoadingForm") != nullptr; });
  co_await EndOfFrame();
  std::_Exit(0);
}

// The player's game in real time, with drawing and sound but on devices that every machine has.
[[noreturn]] void RunToStartScreen(const std::string& saves) {
  alarm(kLimitSeconds);
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Window::AllowUnseen();
  Engine engine({.headless = false, .dataFolder = saves});
  Console::Get().SetMinimumLevel(LogLevel::Error);
  LaunchGame();
  ExitAtStartScreen();
  engine.Run();
  std::_Exit(1);
}

void RunTimedProcess() {
  const char* arguments[] = {"/proc/self/exe", kFigure, nullptr};
  pid_t process = 0;
  int status = -1;
  if (posix_spawn(&process, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) == 0)
    waitpid(process, &status, 0);
  if (status != 0) throw std::runtime_error("the game did not reach the start screen");
}

// From the start of a new process, without saves, to the first frame that draws the start screen.
const Benchmark kColdStart(kFigure, [] {
  if (const char* saves = std::getenv(kTimedVariable)) RunToStartScreen(saves);
  const ScratchFolder saves;
  setenv(kTimedVariable, saves.path.c_str(), 1);
  return Benchmark::SecondsOf(RunTimedProcess);
});

// The same with a record far larger than the game writes, which the start must set aside without reading.
const Benchmark kStartBesideAHugeRecord("cold_start_huge_record_s", [] {
  const ScratchFolder saves;
  const std::string record = saves / "LocalSettingData.bytes";
  std::ofstream(record) << "padded";
  std::filesystem::resize_file(record, std::uintmax_t{200} << 20);
  setenv(kTimedVariable, saves.path.c_str(), 1);
  return Benchmark::SecondsOf(RunTimedProcess);
});

}  // namespace
}  // namespace orvane

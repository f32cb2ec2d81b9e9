// Plays levels with the bot on all cores, and prints one line of CSV for each.

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <span>
#include <stdexcept>
#include <thread>

#include "config/GlobalDataTable.h"
#include "drive/StartLevel.h"
#include "drive/bot/BotRun.h"

namespace orvane {
namespace {

constexpr const char* kUsage =
    "usage: orvane-autoplay [--levels A-B] [--runs N] [--seed S] [--player bot|random] [--jobs N]\n"
    "Plays each level N times (20) with the bot, on all cores, and prints one line of CSV for each.\n"
    "Levels count from 0; --levels 5 is level 5 alone.\n";

struct UsageError : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

template <class T>
T WholeNumber(const std::string& name, std::string_view value, T least = 0) {
  T number{};
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || end != value.data() + value.size() || number < least)
    throw UsageError(fmt::format("{} {}: not a whole number from {}", name, value, least));
  return number;
}

struct Options {
  int firstLevel = 0;
  int lastLevel = INT32_MAX;
  int runs = 20;
  uint64_t seed = 1;
  Bot::Skill skill = Bot::Skill::Careful;
  unsigned jobs = std::max(std::thread::hardware_concurrency(), 1u);
};

using Run = BotRun;

Options ParseOptions(std::span<char*> words) {
  Options options;
  for (size_t i = 0; i < words.size(); i += 2) {
    const std::string name = words[i];
    if (i + 1 == words.size()) throw UsageError(fmt::format("{} has no value", name));
    const std::string_view value = words[i + 1];
    if (name == "--levels") {
      const size_t dash = value.find('-');
      try {
        options.firstLevel = WholeNumber<int>(name, value.substr(0, dash));
        options.lastLevel = dash == std::string_view::npos ? options.firstLevel
                                                           : WholeNumber<int>(name, value.substr(dash + 1));
      } catch (const UsageError&) {
        throw UsageError(fmt::format("{} {}: not A-B, two whole numbers from 0", name, value));
      }
      if (options.lastLevel < options.firstLevel)
        throw UsageError(fmt::format("{} {}: the last level comes before the first", name, value));
    } else if (name == "--runs") {
      options.runs = WholeNumber<int>(name, value, 1);
    } else if (name == "--seed") {
      options.seed = WholeNumber<uint64_t>(name, value);
    } else if (name == "--player") {
      if (value != "bot" && value != "random")
        throw UsageError(fmt::format("{} {}: neither bot nor random", name, value));
      options.skill = value == "bot" ? Bot::Skill::Careful : Bot::Skill::Random;
    } else if (name == "--jobs") {
      options.jobs = WholeNumber<unsigned>(name, value, 1);
    } else {
      throw UsageError(fmt::format("there is no option {}", name));
    }
  }
  return options;
}

std::vector<LevelsData> ReadLevels(const Options& options) {
  Driver driver({});
  LoadSave(driver);
  std::vector<LevelsData> levels = GlobalDataTable::Tables()->TbLevelsData->DataList();
  std::erase_if(levels, [&](const LevelsData& level) {
    return level.Id < options.firstLevel || level.Id > options.lastLevel;
  });
  if (levels.empty()) throw UsageError("there is no level to play in that range");
  return levels;
}

Run PlayOnce(const Options& options, int level, int run) {
  const uint64_t seed = BotRun::SeedOf(options.seed, level, run);
  try {
    return BotRun::Play(level, seed, options.skill);
  } catch (const std::exception& error) {
    fmt::print(stderr, "level {} with the driver's seed {}: {}\n", level, seed, error.what());
    return {};
  }
}

// Memory that child processes share with this one; it lasts until the program ends.
template <class T>
std::span<T> MakeShared(size_t count) {
  void* memory = mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::bad_alloc();
  std::uninitialized_value_construct_n(static_cast<T*>(memory), count);
  return {static_cast<T*>(memory), count};
}

// A process holds one game at a time, so the workers are processes.
std::span<Run> PlayAll(const Options& options, const std::vector<LevelsData>& levels) {
  const std::span<Run> runs = MakeShared<Run>(levels.size() * options.runs);
  std::atomic<size_t>& next = MakeShared<std::atomic<size_t>>(1).front();
  for (unsigned worker = 0; worker < options.jobs; ++worker) {
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a worker");
    if (child > 0) continue;
    // A worker ends with the program, also when that is killed; one whose parent is already gone ends now.
    if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != parent) _exit(1);
    for (size_t i = next++; i < runs.size(); i = next++) {
      runs[i] = PlayOnce(options, levels[i / options.runs].Id, static_cast<int>(i % options.runs));
    }
    _exit(0);
  }
  while (wait(nullptr) > 0) {
  }
  return runs;
}

void PrintRow(const LevelsData& level, std::span<const Run> runs) {
  std::vector<float> seconds;
  int jumps = 0;
  int overlaps = 0;
  for (const Run& run : runs) {
    if (run.outcome != Run::Outcome::Stuck) seconds.push_back(run.seconds);
    jumps += run.jumps;
    overlaps += run.overlaps;
  }
  std::ranges::sort(seconds);
  fmt::print("{},{},{},{},{:.1f},{},{},{}\n", level.Id, static_cast<int>(level.LevelDifficulty), runs.size(),
             std::ranges::count(runs, Run::Outcome::Won, &Run::outcome),
             seconds.empty() ? 0 : seconds[seconds.size() / 2], runs.size() - seconds.size(), jumps,
             overlaps);
}

}  // namespace
}  // namespace orvane

int main(int argc, char** argv) {
  using namespace orvane;
  const std::span<char*> words(argv + 1, argc - 1);
  if (std::ranges::find(words, std::string_view("--help")) != words.end()) {
    fmt::print("{}", kUsage);
    return 0;
  }
  try {
    const Options options = ParseOptions(words);
    const std::vector<LevelsData> levels = ReadLevels(options);
    const std::span<const Run> runs = PlayAll(options, levels);
    fmt::print("level,difficulty,runs,wins,median_seconds,stuck,jumps,overlaps\n");
    for (size_t i = 0; i < levels.size(); ++i)
      PrintRow(levels[i], runs.subspan(i * options.runs, options.runs));
    return 0;
  } catch (const UsageError& error) {
    fmt::print(stderr, "orvane-autoplay: {}\n{}", error.what(), kUsage);
    return 2;
  } catch (const std::exception& error) {
    fmt::print(stderr, "orvane-autoplay: {}\n", error.what());
    return 1;
  }
}

// Plays levels with the bot on all cores, and prints one line of CSV for each.

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <span>
#include <stdexcept>
#include <thread>

#include "config/GlobalDataTable.h"
#include "drive/StartLevel.h"
#include "drive/bot/BotRun.h"
#include "host/core/CommandLine.h"

namespace orvane {
namespace {

constexpr const char* kUsage =
    "usage: orvane-autoplay [--levels A-B] [--runs N] [--seed S] [--player bot|random] [--jobs N]\n"
    "Plays each level N times (20) with the bot, on all cores or N of them, and prints one line of CSV for "
    "each.\n"
    "Levels count from 0; --levels 5 is level 5 alone.\n";

using UsageError = CommandLine::UsageError;

struct Options {
  int firstLevel = 0;
  int lastLevel = INT32_MAX;
  int runs = 20;
  uint64_t seed = 1;
  Bot::Skill skill = Bot::Skill::Careful;
  // Zero is resolved to the number of cores in PlayAll.
  unsigned jobs = 0;  // as many as the cores
};

using Run = BotRun;

void ReadLevelRange(Options& options, std::string_view value) {
  // Without a dash the whole value is the first level and the last one too: "5" gives 5 to 5,
  // "3-7" gives 3 to 7.
  const size_t dash = value.find('-');
  try {
    options.firstLevel = CommandLine::WholeNumber<int>("--levels", value.substr(0, dash));
    options.lastLevel = dash == std::string_view::npos
                            ? options.firstLevel
                            : CommandLine::WholeNumber<int>("--levels", value.substr(dash + 1));
  } catch (const UsageError&) {
    // Replaces the error for one half with one that shows the whole value as it was typed.
    throw UsageError(fmt::format("--levels {}: not A-B, two whole numbers from 0", value));
  }
  if (options.lastLevel < options.firstLevel)
    throw UsageError(fmt::format("--levels {}: the last level comes before the first", value));
}

// More workers than cores only slow each other down, and each is a process.
unsigned Cores() { return std::max(std::thread::hardware_concurrency(), 1u); }

unsigned ReadJobs(std::string_view value) {
  const unsigned jobs = CommandLine::WholeNumber("--jobs", value, 1u);
  if (jobs > Cores()) throw UsageError(fmt::format("--jobs {}: more than the {} cores", value, Cores()));
  return jobs;
}

// The callbacks write into `options` by reference while the line is read, so it must outlive the
// result. The move takes the finished object out of the temporary that the chain is built on.
CommandLine Arguments(Options& options) {
  return std::move(
      CommandLine("orvane-autoplay", kUsage)
          .Value("--levels", [&](std::string_view value) { ReadLevelRange(options, value); })
          .Value("--runs",
                 [&](std::string_view value) { options.runs = CommandLine::WholeNumber("--runs", value, 1); })
          .Value("--seed",
                 [&](std::string_view value) {
                   options.seed = CommandLine::WholeNumber<uint64_t>("--seed", value);
                 })
          .Value("--player",
                 [&](std::string_view value) {
                   options.skill = CommandLine::OneOf("--player", value, {"bot", "random"}) == "bot"
                                       ? Bot::Skill::Careful
                                       : Bot::Skill::Random;
                 })
          .Value("--jobs", [&](std::string_view value) { options.jobs = ReadJobs(value); }));
}

std::vector<LevelsData> ReadLevels(const Options& options) {
  // This game exists just to read the level table and ends with the function, before the workers
  // are forked. The rows are copied out, so they outlast it.
  Driver driver({});
  LoadSave(driver);
  std::vector<LevelsData> levels = GlobalDataTable::Tables()->TbLevelsData->DataList();
  std::erase_if(levels, [&](const LevelsData& level) {
    return level.Id < options.firstLevel || level.Id > options.lastLevel;
  });
  if (levels.empty())
    throw UsageError(fmt::format("--levels {}-{}: there is no level in that range", options.firstLevel,
                                 options.lastLevel));
  return levels;
}

Run PlayOnce(const Options& options, int level, int run) {
  // Derived from the level and the run, not from the worker, so the way the runs are shared out
  // does not change their seeds.
  const uint64_t seed = BotRun::SeedOf(options.seed, level, run);
  try {
    return BotRun::Play(level, seed, options.skill);
  } catch (const std::exception& error) {
    // Goes to stderr, to leave stdout to the CSV, and names the seed so that the run can be
    // repeated. The empty result still counts as one of the level's runs.
    fmt::print(stderr, "level {} with the driver's seed {}: {}\n", level, seed, error.what());
    return {};
  }
}

// Memory that child processes share with this one; it lasts until the program ends.
template <class T>
std::span<T> MakeShared(size_t count) {
  // Has to be mapped before the fork. In ordinary memory each child would write to a copy of its
  // own, and the results would be lost with it.
  void* memory = mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::bad_alloc();
  // T must not own heap memory, since a pointer set in one process means nothing in another.
  std::uninitialized_value_construct_n(static_cast<T*>(memory), count);
  return {static_cast<T*>(memory), count};
}

// A process holds one game at a time, so the workers are processes.
std::span<Run> PlayAll(const Options& options, const std::vector<LevelsData>& levels) {
  // One slot for each run, level by level. With 20 runs a level, slot 45 is run 5 of the third
  // level: 45 / 20 = 2 and 45 % 20 = 5.
  const std::span<Run> runs = MakeShared<Run>(levels.size() * options.runs);
  // Shared by the workers, so that the atomic increment gives each slot to just one of them.
  std::atomic<size_t>& next = MakeShared<std::atomic<size_t>>(1).front();
  // No more workers than runs: four runs on 16 cores start four.
  const size_t workers = std::min<size_t>(options.jobs == 0 ? Cores() : options.jobs, runs.size());
  for (size_t worker = 0; worker < workers; ++worker) {
    // Read before the fork, for the child to compare with. A parent that dies before prctl takes
    // effect sends no signal, and the changed parent id is then the only sign of it.
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a worker");
    if (child > 0) continue;
    // A worker ends with the program, also when that is killed; one whose parent is already gone ends now.
    if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != parent) _exit(1);
    // Workers fetch the next slot when they are done with one, so a long game does not hold up a
    // fixed share of the others.
    for (size_t i = next++; i < runs.size(); i = next++) {
      runs[i] = PlayOnce(options, levels[i / options.runs].Id, static_cast<int>(i % options.runs));
    }
    // Leaves without running the parent's cleanup or flushing its copied output buffers, and keeps
    // the child out of the code after the loop.
    _exit(0);
  }
  // Gives -1 once no child is left. The slots may be read only after that.
  while (wait(nullptr) > 0) {
  }
  return runs;
}

void PrintRow(const LevelsData& level, std::span<const Run> runs) {
  std::vector<float> seconds;
  int jumps = 0;
  int overlaps = 0;
  for (const Run& run : runs) {
    // A stuck run has no meaningful finish, so it stays out of the median. The number left out is
    // printed as the stuck column.
    if (run.outcome != Run::Outcome::Stuck) seconds.push_back(run.seconds);
    jumps += run.jumps;
    overlaps += run.overlaps;
  }
  std::ranges::sort(seconds);
  // The median is the upper of the two middle values when their number is even: 10, 20, 30 and 40
  // seconds give 30.0. With every run stuck it is 0.
  fmt::print("{},{},{},{},{:.1f},{},{},{}\n", level.Id, static_cast<int>(level.LevelDifficulty), runs.size(),
             std::ranges::count(runs, Run::Outcome::Won, &Run::outcome),
             seconds.empty() ? 0 : seconds[seconds.size() / 2], runs.size() - seconds.size(), jumps,
             overlaps);
}

}  // namespace
}  // namespace orvane

int main(int argc, char** argv) {
  using namespace orvane;
  Options options;
  const CommandLine::Outcome read = Arguments(options).Read(argc, argv);
  // A negative code means that the arguments were read and the program goes on.
  if (read.exitCode >= 0) return read.exitCode;
  try {
    const std::vector<LevelsData> levels = ReadLevels(options);
    const std::span<const Run> runs = PlayAll(options, levels);
    // Printed after all games are over, so a failure before this leaves no half-written table.
    fmt::print("level,difficulty,runs,wins,median_seconds,stuck,jumps,overlaps\n");
    for (size_t i = 0; i < levels.size(); ++i)
      PrintRow(levels[i], runs.subspan(i * options.runs, options.runs));
    return 0;
  } catch (const UsageError& error) {
    // A range without levels shows up only once the table is loaded, so it is refused here, in the
    // same way as a bad argument.
    return Arguments(options).Refuse(error.what());
  } catch (const std::exception& error) {
    fmt::print(stderr, "orvane-autoplay: {}\n", error.what());
    return 1;
  }
}

// Prints "name value" for every figure, or for those named as arguments.

#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <set>

#include "bench/Benchmark.h"
#include "host/core/CommandLine.h"

namespace {

// In a process of its own, so that no figure inherits another's memory or warm caches. It ends with this
// program, also when that is killed; one whose parent is already gone ends now.
bool Print(const std::string& name, const std::function<double()>& measure) {
  const pid_t parent = getpid();
  const pid_t child = fork();
  if (child != 0) {
    int status = -1;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
  }
  if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != parent) _exit(1);
  try {
    fmt::print("{} {:.4g}\n", name, measure());
    std::exit(0);
  } catch (const std::exception& error) {
    fmt::print(stderr, "orvane-bench: {}: {}\n", name, error.what());
    std::exit(1);
  }
}

std::string Usage() {
  std::string usage =
      "usage: orvane-bench [FIGURE]...\nPrints \"name value\" for each figure named, or for all:\n";
  for (const auto& [name, measure] : orvane::Benchmark::All()) usage += fmt::format("  {}\n", name);
  return usage;
}

}  // namespace

int main(int argc, char** argv) {
  const auto& all = orvane::Benchmark::All();
  orvane::CommandLine commandLine("orvane-bench", Usage());
  const orvane::CommandLine::Outcome read = commandLine.Operands(0, SIZE_MAX, "a figure").Read(argc, argv);
  if (read.exitCode >= 0) return read.exitCode;
  const std::set<std::string> wanted(read.operands.begin(), read.operands.end());
  for (const std::string& name : wanted) {
    if (!all.contains(name)) return commandLine.Refuse(fmt::format("there is no figure {}", name));
  }
  bool isSound = true;
  for (const auto& [name, measure] : all) {
    if (wanted.empty() || wanted.contains(name)) isSound &= Print(name, measure);
  }
  return isSound ? 0 : 1;
}

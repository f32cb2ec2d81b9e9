// Prints "name value" for every figure, or for those named as arguments.

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "bench/Benchmark.h"

namespace {

// In a process of its own, so that no figure inherits another's memory or warm caches.
bool Print(const std::string& name, const std::function<double()>& measure) {
  const pid_t child = fork();
  if (child != 0) {
    int status = -1;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
  }
  try {
    fmt::print("{} {:.4g}\n", name, measure());
    std::exit(0);
  } catch (const std::exception& error) {
    fmt::print(stderr, "orvane-bench: {}: {}\n", name, error.what());
    std::exit(1);
  }
}

void PrintUsage(std::FILE* stream) {
  fmt::print(stream,
             "usage: orvane-bench [FIGURE]...\nPrints \"name value\" for each figure named, or for all:\n");
  for (const auto& [name, measure] : orvane::Benchmark::All()) fmt::print(stream, "  {}\n", name);
}

}  // namespace

int main(int argc, char** argv) {
  const auto& all = orvane::Benchmark::All();
  const std::set<std::string> wanted(argv + 1, argv + argc);
  if (wanted.contains("--help")) {
    PrintUsage(stdout);
    return 0;
  }
  for (const std::string& name : wanted) {
    if (all.contains(name)) continue;
    fmt::print(stderr, "orvane-bench: there is no figure {}\n", name);
    PrintUsage(stderr);
    return 1;
  }
  bool isSound = true;
  for (const auto& [name, measure] : all) {
    if (wanted.empty() || wanted.contains(name)) isSound &= Print(name, measure);
  }
  return isSound ? 0 : 1;
}

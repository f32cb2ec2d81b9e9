// Prints "name value" for every figure, or for those named as arguments.

#include <fmt/core.h>

#include <set>

#include "bench/Benchmark.h"

int main(int argc, char** argv) {
  const auto& all = orvane::Benchmark::All();
  const std::set<std::string> wanted(argv + 1, argv + argc);
  try {
    for (const std::string& name : wanted) {
      if (!all.contains(name)) throw std::runtime_error("there is no figure " + name);
    }
    for (const auto& [name, measure] : all) {
      if (wanted.empty() || wanted.contains(name)) fmt::print("{} {:.4g}\n", name, measure());
    }
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "orvane-bench: {}\n", error.what());
    return 1;
  }
}

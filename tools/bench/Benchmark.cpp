#include "bench/Benchmark.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace orvane {
namespace {

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

}  // namespace

std::map<std::string, std::function<double()>>& Benchmark::All() {
  static std::map<std::string, std::function<double()>> all;
  return all;
}

double Benchmark::SecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Benchmark::Ratio(const std::function<void()>& work, const std::function<void()>& baseline,
                        int rounds) {
  std::vector<double> workTimes, baselineTimes;
  for (int round = 0; round < rounds; ++round) {
    workTimes.push_back(SecondsOf(work));
    baselineTimes.push_back(SecondsOf(baseline));
  }
  return Median(workTimes) / Median(baselineTimes);
}

}  // namespace orvane

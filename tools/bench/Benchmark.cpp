/*
 * Holds the table of figures that Benchmark objects enter themselves into, and the timing they
 * share. Percentile and Ratio time each round separately through SecondsOf and reduce the times to
 * one with Quantile.
 */
#include "bench/Benchmark.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace orvane {
namespace {

double Quantile(std::vector<double> values, double share) {
  // The position is rounded down, without interpolation: of 200 values the median is index 99,
  // from 99.5. There must be at least one value.
  std::ranges::sort(values);
  return values[static_cast<size_t>(static_cast<double>(values.size() - 1) * share)];
}

}  // namespace

std::map<std::string, std::function<double()>>& Benchmark::All() {
  // Created on first use, because the Benchmark constructors that fill it run before main, in no
  // fixed order between source files.
  static std::map<std::string, std::function<double()>> all;
  return all;
}

double Benchmark::SecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Benchmark::Percentile(const std::function<void()>& work, int rounds, double share) {
  std::vector<double> times(rounds);
  for (double& time : times) time = SecondsOf(work);
  return Quantile(std::move(times), share);
}

double Benchmark::Ratio(const std::function<void()>& work, const std::function<void()>& baseline,
                        int rounds) {
  std::vector<double> workTimes, baselineTimes;
  for (int round = 0; round < rounds; ++round) {
    workTimes.push_back(SecondsOf(work));
    baselineTimes.push_back(SecondsOf(baseline));
  }
  return Quantile(workTimes, 0.5) / Quantile(baselineTimes, 0.5);
}

}  // namespace orvane

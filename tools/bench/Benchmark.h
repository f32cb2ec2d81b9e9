#pragma once

#include <functional>
#include <map>
#include <string>

namespace orvane {

// One figure that orvane-bench prints. Define one at namespace scope in any source file of this folder.
struct Benchmark {
  Benchmark(std::string name, std::function<double()> measure) {
    All().emplace(std::move(name), std::move(measure));
  }

  static std::map<std::string, std::function<double()>>& All();
  static double SecondsOf(const std::function<void()>& work);
  // The time that this share of the rounds stays within.
  static double Percentile(const std::function<void()>& work, int rounds, double share);
  // The median of the times of `work` over the median of those of `baseline`. The two take turns, so that a
  // busy machine slows both alike.
  static double Ratio(const std::function<void()>& work, const std::function<void()>& baseline, int rounds);
};

}  // namespace orvane

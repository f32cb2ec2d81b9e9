#pragma once

#include <cstdint>
#include <utility>

#include "host/core/Service.h"

namespace orvane {

// A small seeded generator (SplitMix64) that gives the same numbers on every machine.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed) : m_State(seed) {}

  uint64_t Next() {
    uint64_t bits = m_State += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
  }

  // From 0 up to but not including 1.
  float Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }
  float Range(float min, float max) { return min + (max - min) * Value(); }
  // From `min` up to but not including `max`; `min` when that is empty.
  int Range(int min, int max) {
    if (max <= min) return min;
    return static_cast<int>(min + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{max} - min)));
  }

 private:
  uint64_t m_State;
};

// The game's random source. What is only for show uses a stream of its own, so that it cannot change a run.
class Random : public Service<Random> {
 public:
  explicit Random(uint64_t seed) : m_Stream(seed) {}

  static float Value() { return Get().m_Stream.Value(); }
  static float Range(float min, float max) { return Get().m_Stream.Range(min, max); }
  static int Range(int min, int max) { return Get().m_Stream.Range(min, max); }

  // `items` must not be empty.
  template <class Items>
  static auto Pick(const Items& items) {
    return items[Range(0, static_cast<int>(items.size()))];
  }

  template <class Items>
  static void Shuffle(Items& items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
  }

 private:
  RandomStream m_Stream;
};

}  // namespace orvane

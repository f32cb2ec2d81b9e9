#pragma once

#include <cstdint>
#include <optional>

#include "host/core/Service.h"

namespace orvane {

// The device's clock: the machine's, or a virtual one that moves with the frames and whose zone is UTC.
class Clock : public Service<Clock> {
 public:
  explicit Clock(std::optional<int64_t> virtualStartMilliseconds)
      : m_VirtualStart(virtualStartMilliseconds) {}

  // Since 1970-01-01 00:00 UTC.
  static int64_t UnixMilliseconds();
  // What the wall clock reads, counted from 1970-01-01 00:00 in the device's zone.
  static int64_t LocalMilliseconds();

  // Never goes back, whatever the wall clock does: gaps between moments are measured on it. Virtual when the
  // wall clock is.
  static int64_t SteadyMilliseconds();

  // As when the player sets the clock.
  void Shift(int64_t milliseconds) { m_Shift += milliseconds; }

 private:
  std::optional<int64_t> m_VirtualStart;
  int64_t m_Shift = 0;
};

}  // namespace orvane

/*
 * Gives whole milliseconds from the machine's clocks or, given a virtual start, from the run's
 * frame time.
 */
#include "host/core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "host/core/Time.h"

namespace orvane {

int64_t Clock::UnixMilliseconds() {
  const Clock& clock = Get();
  // A start of 5000, 1.25 s of run time and a shift of 100 give 6350.
  if (clock.m_VirtualStart)
    return *clock.m_VirtualStart + std::llround(Time::RealNow() * 1000) + clock.m_Shift;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(now).count() + clock.m_Shift;
}

int64_t Clock::SteadyMilliseconds() {
  // Leaves out the shift, so setting the clock does not stretch measured gaps.
  if (Get().m_VirtualStart) return std::llround(Time::RealNow() * 1000);
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

int64_t Clock::LocalMilliseconds() {
  const int64_t now = UnixMilliseconds();
  if (Get().m_VirtualStart) return now;
  const std::time_t seconds = now / 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  // The offset is in seconds east of UTC: two hours ahead is 7200, adding 7,200,000.
  return now + local.tm_gmtoff * 1000;
}

}  // namespace orvane

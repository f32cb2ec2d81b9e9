/*
 * Converts between calendar dates, text and a tick count that starts at 1 January of year 1. Parse
 * gets the day from FromDate, then adds the time of day and the shift from the text's zone to the
 * device's. Sums go through operator+, which keeps them inside the supported range.
 */
#include "host/core/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>

#include "host/core/Clock.h"

namespace orvane {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

// How far the device's clock is ahead of the zone that `suffix` names: "", "Z" or "+08:00".
std::optional<TimeSpan> ZoneCorrection(const char* suffix) {
  if (!*suffix) return TimeSpan::zero();
  // The two clock readings may fall a moment apart; rounding to minutes removes that difference
  // from the offset.
  const TimeSpan deviceOffset = chrono::round<chrono::minutes>(
      chrono::milliseconds(Clock::LocalMilliseconds() - Clock::UnixMilliseconds()));
  if (std::string_view(suffix) == "Z") return deviceOffset;
  char sign = 0;
  int hours = 0;
  int minutes = 0;
  if (std::sscanf(suffix, "%c%2d:%2d", &sign, &hours, &minutes) != 3 || (sign != '+' && sign != '-'))
    return {};
  // On a device at +02:00, "+08:00" gives 120 - 480 = -360 minutes, so 10:00 in the text becomes
  // 04:00.
  return deviceOffset - chrono::minutes((sign == '+' ? 1 : -1) * (hours * 60 + minutes));
}

}  // namespace

DateTime DateTime::Now() {
  // A default sys_days is 1 January 1970, so this moves the millisecond count onto the year 1
  // base.
  return DateTime(TimeSpan(chrono::sys_days() - kFirstDay).count(), Kind::Local) +
         chrono::milliseconds(Clock::LocalMilliseconds());
}

std::optional<DateTime> DateTime::FromDate(int year, int month, int day) {
  // chrono's month and day cannot hold every int, so the ranges are checked before the conversion;
  // ok() then rejects days such as 30 February.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return {};
  const chrono::year_month_day date = chrono::year(year) / month / day;
  if (!date.ok()) return {};
  return DateTime(TimeSpan(chrono::sys_days(date) - kFirstDay).count(), Kind::Local);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const std::string terminated(text);
  int first, second, third, hour, minute, seconds;
  int length = 0;
  // The suppressed separators and %n do not count towards the result, hence 6. %n is reached only
  // after a full match and tells where the rest begins.
  if (std::sscanf(terminated.c_str(), "%4d%*1[-/]%2d%*1[-/]%4d%*1[ T]%2d:%2d:%2d%n", &first, &second, &third,
                  &hour, &minute, &seconds, &length) != 6) {
    return {};
  }
  const bool isYearFirst = text.find_first_of("-/") == 4;
  const auto date = isYearFirst ? FromDate(first, second, third) : FromDate(third, first, second);
  // Fractions of a second are skipped: in "10:15:35.250Z" the zone is read from "Z".
  const char* rest = terminated.c_str() + length;
  while (*rest == '.' || (*rest >= '0' && *rest <= '9')) ++rest;
  const auto correction = ZoneCorrection(rest);
  if (!date || !correction || std::min({hour, minute, seconds}) < 0 || hour > 23 || minute > 59 ||
      seconds > 59) {
    return {};
  }
  return *date + chrono::seconds(hour * 3600 + minute * 60 + seconds) + *correction;
}

DateTime DateTime::Date() const { return *this - TimeSpan(m_Ticks) % chrono::days(1); }

std::string DateTime::ToString() const {
  const chrono::year_month_day date = kFirstDay + chrono::floor<chrono::days>(TimeSpan(m_Ticks));
  const chrono::hh_mm_ss time(*this - Date());
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned(date.month()), unsigned(date.day()),
                     int(date.year()), time.hours().count(), time.minutes().count(), time.seconds().count());
}

DateTime DateTime::operator+(TimeSpan span) const {
  // The span is clamped, not the sum, so the addition cannot overflow: at 0 ticks, minus one hour
  // becomes a span of 0.
  return {m_Ticks + std::clamp(span.count(), -m_Ticks, kMaxTicks - m_Ticks), m_Kind};
}

}  // namespace orvane

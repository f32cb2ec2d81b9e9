#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// In ticks of 100 ns. Whole chrono units convert to it: `DateTime::Now() + std::chrono::hours(12)`.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

inline double TotalSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }
inline double TotalHours(TimeSpan span) { return TotalSeconds(span) / 3600; }
inline std::int64_t WholeMinutes(TimeSpan span) { return span / std::chrono::minutes(1); }

// A reading of the wall clock, from year 1 to year 9999. The default value is the earliest and means "never".
class DateTime {
 public:
  DateTime() = default;

  // The device's local time.
  static DateTime Now();
  // Nothing for a date that does not exist.
  static std::optional<DateTime> FromDate(int year, int month, int day);
  // Reads "12/18/2026 10:15:35", "2026-12-18 10:15:35", "2026/12/18 10:15:35" and ISO 8601, whose zone, if it
  // names one, is converted to the device's.
  static std::optional<DateTime> Parse(std::string_view text);

  // The ticks with the time's kind in the top two bits, as object streams store them.
  static std::optional<DateTime> FromBits(std::uint64_t bits) {
    const auto ticks = static_cast<std::int64_t>(bits & ((std::uint64_t{1} << kKindShift) - 1));
    if (ticks > kMaxTicks) return {};
    return DateTime(ticks, static_cast<Kind>(bits >> kKindShift));
  }
  std::uint64_t Bits() const { return m_Ticks | static_cast<std::uint64_t>(m_Kind) << kKindShift; }

  bool IsNever() const { return m_Ticks == 0; }
  bool IsToday() const { return Date() == Now().Date(); }
  DateTime Date() const;
  // "12/18/2026 10:15:35".
  std::string ToString() const;

  // Stops at the ends of the range.
  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
  bool operator==(DateTime other) const { return m_Ticks == other.m_Ticks; }
  auto operator<=>(DateTime other) const { return m_Ticks <=> other.m_Ticks; }

 private:
  enum class Kind : std::uint8_t { Unspecified, Utc, Local };
  static constexpr int kKindShift = 62;
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // The end of the year 9999.

  DateTime(std::int64_t ticks, Kind kind) : m_Ticks(ticks), m_Kind(kind) {}

  std::int64_t m_Ticks = 0;
  Kind m_Kind = Kind::Unspecified;
};

}  // namespace orvane

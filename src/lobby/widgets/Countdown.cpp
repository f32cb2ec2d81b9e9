/*
 * Turns a time span into text and keeps a label counting down to an end time. Every format takes
 * its seconds from WholeSeconds, and UntilEnded lets Until finish before it writes the closing
 * text.
 */
#include "lobby/widgets/Countdown.h"

#include <fmt/core.h>

#include <algorithm>

#include "host/ui/Text.h"

namespace orvane {

namespace Countdown {
namespace {

// The division drops the fraction, and max keeps a passed time at 0.
std::int64_t WholeSeconds(TimeSpan left) { return std::max<std::int64_t>(left / std::chrono::seconds(1), 0); }

std::string Write(TimeSpan left, std::string_view dayMark, std::string_view hourMark) {
  const std::int64_t seconds = WholeSeconds(left);
  const std::int64_t hours = seconds / 3600;
  // 90000 seconds are 25 hours, written as 1 day and 1 hour; 86399 seconds still read 23:59:59.
  if (hours >= 24) return fmt::format("{}{}{}{}", hours / 24, dayMark, hours % 24, hourMark);
  return fmt::format("{:02}:{:02}:{:02}", hours, seconds / 60 % 60, seconds % 60);
}

}  // namespace

std::string Words(TimeSpan left) { return Write(left, "天", "时"); }

std::string Glyphs(TimeSpan left) {
  constexpr std::string_view kGlyphOrder = "0123456789dh:";
  std::string glyphs;
  // A character's position in kGlyphOrder is its sprite index: 'd' gives 10 and ':' gives 12. The
  // marks must therefore be single characters of that string.
  for (char character : Write(left, "d", "h"))
    glyphs += fmt::format("<sprite={}>", kGlyphOrder.find(character));
  return glyphs;
}

std::string Minutes(TimeSpan left) {
  return fmt::format("{:02}:{:02}", WholeSeconds(left) / 60, WholeSeconds(left) % 60);
}

Routine Until(Text* label, DateTime end) {
  for (;;) {
    label->SetText(Words(end - DateTime::Now()));
    // Checked after the write, so the label already reads 00:00:00 when the routine ends.
    if (DateTime::Now() >= end) co_return;
    co_await Seconds(kTickSeconds);
  }
}

Routine UntilEnded(Text* label, DateTime end) {
  co_await Until(label, end);
  label->SetText(kEnded);
}

}  // namespace Countdown

}  // namespace orvane

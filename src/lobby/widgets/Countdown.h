#pragma once

#include <string>

#include "host/core/DateTime.h"
#include "host/tasks/Task.h"

namespace orvane {

class Text;

// The time left of an offer or a period: days and hours from one day up, a clock below that. A time that has
// passed reads as zero.
namespace Countdown {

// "1天5时" or "03:04:05".
std::string Words(TimeSpan left);
// The same in the glyphs of the sprite set "TimeDigits".
std::string Glyphs(TimeSpan left);
// "125:07": the minutes are not wrapped into hours.
std::string Minutes(TimeSpan left);

// Writes the words into the label each second, until the end has come or the label is hidden.
Routine Until(Text* label, DateTime end);
// The same, and then says that the offer has ended.
Routine UntilEnded(Text* label, DateTime end);

inline constexpr float kTickSeconds = 1;
inline constexpr char kEnded[] = "已结束";

}  // namespace Countdown

}  // namespace orvane

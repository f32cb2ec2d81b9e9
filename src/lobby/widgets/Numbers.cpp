/*
 * Writes whole numbers into labels, at once or rolling. Both ways first kill the label's tweens,
 * so that an older count cannot overwrite the new number.
 */
#include "lobby/widgets/Numbers.h"

#include <charconv>
#include <cmath>

namespace orvane {

Tween CountTo(Text* label, std::int64_t target, float seconds) {
  const std::string& shown = label->GetText();
  // Stays 0 when the label's text does not start with a number.
  std::int64_t from = 0;
  std::from_chars(shown.data(), shown.data() + shown.size(), from);
  const double distance = static_cast<double>(target) - static_cast<double>(from);
  Tween::KillAll(label);
  return Tween::Run(label, seconds, [=](float t) {
    // From 100 to 200, t = 0.25 gives 200 - 75 = 125, and t = 1 gives the target exactly.
    label->SetText(std::to_string(target - std::llround(distance * (1 - t))));
  });
}

void ShowCount(Text* label, std::int64_t count) {
  Tween::KillAll(label);
  label->SetText(std::to_string(count));
}

}  // namespace orvane

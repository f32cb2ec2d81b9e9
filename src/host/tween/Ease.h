#pragma once

#include <array>
#include <string_view>

namespace orvane {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce,
  OutExpo,
  InCirc,
};

constexpr auto FieldNames(Ease) {
  return std::to_array<std::string_view>(
      {"Linear", "InSine", "OutSine", "InOutSine", "InQuad", "OutQuad", "InOutQuad", "InCubic", "OutCubic",
       "InOutCubic", "InBack", "OutBack", "InOutBack", "OutElastic", "OutBounce", "OutExpo", "InCirc"});
}

// Maps time to progress; both start at exactly 0 and end at exactly 1.
float Eased(Ease ease, float t);

}  // namespace orvane

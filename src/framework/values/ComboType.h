#pragma once

#include <string_view>

namespace orvane {

// The colour of a combo label.
enum class ComboType { None = 0, Yellow = 5, Blue = 9, Purple = 13 };

namespace ComboTypeExtension {

constexpr std::string_view ToStr(ComboType type) {
  switch (type) {
    case ComboType::Yellow: return "Yellow";
    case ComboType::Blue: return "Blue";
    case ComboType::Purple: return "Purple";
    default: return "None";
  }
}

}  // namespace ComboTypeExtension
}  // namespace orvane

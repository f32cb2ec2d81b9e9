#pragma once

#include <array>
#include <string_view>

#include "host/core/Math.h"

namespace orvane {

enum class Alignment { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

constexpr auto FieldNames(Alignment) {
  return std::to_array<std::string_view>(
      {"bottom-left", "bottom", "bottom-right", "left", "center", "right", "top-left", "top", "top-right"});
}

// From (0, 0) at the bottom left to (1, 1).
inline Vec2 ShareOf(Alignment alignment) {
  return Vec2(static_cast<int>(alignment) % 3, static_cast<int>(alignment) / 3) * 0.5f;
}

// The sides of a rect that take the size of its contents.
enum class ContentFit { None, Width, Height, Both };

constexpr auto FieldNames(ContentFit) {
  return std::to_array<std::string_view>({"none", "width", "height", "both"});
}

inline Vec2 Fitted(ContentFit fit, Vec2 size, Vec2 contentSize) {
  return {fit == ContentFit::Width || fit == ContentFit::Both ? contentSize.x : size.x,
          fit == ContentFit::Height || fit == ContentFit::Both ? contentSize.y : size.y};
}

}  // namespace orvane

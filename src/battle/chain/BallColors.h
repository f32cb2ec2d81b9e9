#pragma once

#include <array>

#include "framework/values/BallTypeUtil.h"

namespace orvane {

inline constexpr std::array kPlainColors{BallType::Orange, BallType::Red,    BallType::Green, BallType::Blue,
                                         BallType::Purple, BallType::Yellow, BallType::Gray};

// NOLINTBEGIN(clang-analyzer-optin.core.EnumCastOutOfRange): every plain colour has both forms.
constexpr BallType DiamondOf(BallType color) { return BallType{static_cast<int>(color) + 10000}; }
constexpr BallType FlyingOf(BallType color) { return BallType{static_cast<int>(color) + 20000}; }
// NOLINTEND(clang-analyzer-optin.core.EnumCastOutOfRange)

// What a ball forms groups as: a flying ball counts as its plain colour, a diamond does not.
constexpr BallType GroupColorOf(BallType type) { return BallType{static_cast<int>(type) % 20000}; }
// What draws two balls together across a gap: flying balls and diamonds both count as their plain colour.
constexpr BallType ColorOf(BallType type) { return BallType{static_cast<int>(type) % 10000}; }

}  // namespace orvane

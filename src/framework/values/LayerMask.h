#pragma once

#include <string_view>

// The names of the physics layers.
namespace orvane::LayerMask {

inline constexpr std::string_view Ball = "Ball";
inline constexpr std::string_view ShootBall = "ShootBall";
inline constexpr std::string_view Hourglass = "Hourglass";

}  // namespace orvane::LayerMask

/*
 * Sorts ball types, mostly by inclusive enum range, so the order of `BallType` matters: a value
 * placed between Orange and Gray counts as a base ball.
 */
#pragma once

#include "config/Enums.h"

namespace orvane::BallTypeUtil {

constexpr bool IsBaseBall(BallType type) { return type >= BallType::Orange && type <= BallType::Gray; }
constexpr bool IsDiaMondeBall(BallType type) {
  return type >= BallType::Diamond && type <= BallType::DiamondGray;
}
constexpr bool IsFlyingBall(BallType type) {
  return type >= BallType::FlyOrange && type <= BallType::FlyGray;
}
constexpr bool IsGrassOrSand(BallType type) { return type == BallType::Grass || type == BallType::Sand; }

}  // namespace orvane::BallTypeUtil

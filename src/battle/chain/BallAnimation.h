#pragma once

#include <string>

#include "config/Enums.h"

namespace orvane::BallAnimation {

// The animator state that shows a ball of this type; empty when there is none. Grass has three looks to draw
// from.
std::string GetBallAnimName(BallType type);

}  // namespace orvane::BallAnimation

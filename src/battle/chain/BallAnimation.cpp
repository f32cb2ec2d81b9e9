/*
 * Turns a ball type into the name of its animator state, built from the enum's own name unless the
 * type has no state or several.
 */
#include "battle/chain/BallAnimation.h"

#include "host/core/Random.h"

namespace orvane::BallAnimation {

std::string GetBallAnimName(BallType type) {
  switch (type) {
    case BallType::None:
    case BallType::Variable:
    case BallType::Diamond: return {};
    // Drawn anew at each call, so asking twice for the same grass ball can give two looks.
    case BallType::Grass: return "GrassBall_" + std::to_string(Random::Range(0, 3));
    // Sand gives SandBall. A type added to the enum lands here and needs a state named in this
    // way.
    default: return EnumName(type) + "Ball";
  }
}

}  // namespace orvane::BallAnimation

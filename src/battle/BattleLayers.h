#pragma once

#include "framework/values/LayerMask.h"
#include "host/scene/Layer.h"

namespace orvane::BattleLayers {

inline const Layer kBall{LayerMask::Ball};
// Shots, and everything else that removes the balls it touches: blasts and the laser.
inline const Layer kShootBall{LayerMask::ShootBall};
inline const Layer kHourglass{LayerMask::Hourglass};
inline const Layer kEmitter{"Emitter"};
inline const Layer kEmitterPosChanger{"EmitterPosChanger"};
inline const Layer kEmitterMovPosHelper{"EmitterMovPosHelper"};

}  // namespace orvane::BattleLayers

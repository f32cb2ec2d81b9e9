#pragma once

#include "battle/controller/GameController.h"

namespace orvane {

// Now and then turns a plain chain ball into a vary ball, for as long as the controller runs the level.
Task<> CreateVaryBall(GameController* controller);

}  // namespace orvane

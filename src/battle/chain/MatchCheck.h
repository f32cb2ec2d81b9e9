#pragma once

namespace orvane {

class BallBase;

// Removes the group of three or more touching balls of one colour around `trigger`, with the diamonds of that
// colour at its ends, and starts the knock-back and roll-back that follow.
void RunMatchCheck(BallBase& trigger, int comboCount);

}  // namespace orvane

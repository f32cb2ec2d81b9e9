#pragma once

#include "framework/events/GameEventArgs.h"

namespace orvane {

// The colours on the board have settled, so the emitter checks that its balls are among them.
struct FixEmitterBallEventArgs : GameEventArgs<FixEmitterBallEventArgs> {};

}  // namespace orvane

#pragma once

#include "host/core/NamedEnum.h"

namespace orvane {

// clang-format off
ORVANE_ENUM(GameState,
            None = -1, Normal = 0, VaryBallSlowDown = 100, Ice = 200, VaryBallPause = 201, VaryBallTurnBack = 300,
            Hourglass = 301, Pass = 1000, Revive = 1001, GameOver = 1002, Pause = 1003, InitBallEnter = 1004);
// clang-format on

// The states that follow from the effect timers. All others are held until something sets a new one.
constexpr bool IsPlaying(GameState state) {
  return state >= GameState::Normal && state <= GameState::Hourglass;
}
constexpr bool IsDecided(GameState state) { return state == GameState::Pass || state == GameState::GameOver; }
constexpr bool IsInterrupted(GameState state) {
  return state >= GameState::Pass && state <= GameState::Pause;
}
constexpr bool IsReversing(GameState state) {
  return state == GameState::VaryBallTurnBack || state == GameState::Hourglass || state == GameState::Revive;
}

}  // namespace orvane

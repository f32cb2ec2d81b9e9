#pragma once

#include "battle/controller/GameState.h"

namespace orvane {

// The seconds that each effect on the chains has left.
struct EffectTimers {
  float hourglass = 0;
  float turnBack = 0;
  float pause = 0;  // The ice prop as well.
  float slowDown = 0;
};

// The battle's state: what the level's flow has set, the player's pause over that, and the effects' timers.
class BattleState {
 public:
  GameState Current() const { return m_IsPaused ? GameState::Pause : m_State; }

  // While the player has paused, the new state shows once they resume. A result ends the pause.
  void Set(GameState state);
  // Neither touches a level that is decided or still being built.
  void Pause() { m_IsPaused = m_State != GameState::None && !IsDecided(m_State); }
  void StopPause() { m_IsPaused = false; }

  // Once a frame: during play the strongest running effect gives the state, and the timers run down.
  void OnStateUpdate(float seconds);

  EffectTimers timers;

 private:
  GameState StrongestEffect() const;

  GameState m_State = GameState::None;
  bool m_IsPaused = false;
};

}  // namespace orvane

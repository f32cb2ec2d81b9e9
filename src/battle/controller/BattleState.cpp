/*
 * Chooses the state that play runs in from the effect timers, which can overlap.
 */
#include "battle/controller/BattleState.h"

#include "config/GlobalDataTable.h"

namespace orvane {

void BattleState::Set(GameState state) {
  m_State = state;
  if (IsDecided(state)) m_IsPaused = false;
}

void BattleState::OnStateUpdate(float seconds) {
  if (!IsPlaying(Current())) return;
  // The state is chosen before the timers run down, so an effect with 0.01 seconds left still
  // rules this frame.
  m_State = StrongestEffect();
  for (float* timer : {&timers.hourglass, &timers.turnBack, &timers.pause, &timers.slowDown}) {
    *timer = std::max(*timer - seconds, 0.0f);
  }
}

GameState BattleState::StrongestEffect() const {
  const GameNumericalData& numbers = GlobalDataTable::Numbers();
  // The lower speed wins: -3 beats -2, and a tie goes to the turn-back.
  const bool hourglassPullsHarder = numbers.HourglassData.Speed < numbers.VaryBallBackSpeed;
  if (timers.hourglass > 0 && (timers.turnBack <= 0 || hourglassPullsHarder)) return GameState::Hourglass;
  if (timers.turnBack > 0) return GameState::VaryBallTurnBack;
  if (timers.pause > 0) return GameState::VaryBallPause;
  return timers.slowDown > 0 ? GameState::VaryBallSlowDown : GameState::Normal;
}

}  // namespace orvane

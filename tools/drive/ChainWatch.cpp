#include "drive/ChainWatch.h"

#include "battle/chain/BallStates.h"
#include "battle/controller/GameController.h"
#include "config/GlobalDataTable.h"

namespace orvane {
namespace {

// The fastest that the battle's state lets a driving ball go. Figured from the tables, not from the code
// that moves the balls.
float DrivingTop(const GamePathManager& track, GameState state) {
  const GameNumericalData& numbers = GlobalDataTable::Numbers();
  const float forward =
      std::max(GameController::Ins()->levelsData->ForwardSpeed, numbers.FinalDecelerationSpeed);
  const float entry = track.IsLessBallAccelerate() ? numbers.InitialBallEnterSpeed : 0.0f;
  switch (state) {
    case GameState::Normal: return std::max(forward, entry);
    case GameState::VaryBallSlowDown: return std::max(numbers.VaryBallSlownDownSpeed, entry);
    case GameState::Ice:
    case GameState::VaryBallPause: return entry;
    case GameState::VaryBallTurnBack: return std::max(std::abs(numbers.VaryBallBackSpeed), entry);
    case GameState::Hourglass: return std::abs(numbers.HourglassData.Speed);
    case GameState::Revive: return std::abs(numbers.ReviveBackSpeed);
    case GameState::InitBallEnter: return numbers.InitialBallEnterSpeed;
    default: return 0;
  }
}

float StateTop(const BallBase& ball, GameState state) {
  const GameNumericalData& numbers = GlobalDataTable::Numbers();
  const float speed = std::abs(ball.Speed());
  if (ball.IsIn<NormalState>()) return DrivingTop(ball.Track(), state);
  // Towards a given ball a roll-back has no limit of its own.
  if (ball.IsIn<ClearGoBackState>()) return std::max({std::abs(numbers.ClearBackSpeed), 8.0f, speed});
  if (ball.IsIn<ComboGoBackState>()) return 2.0f;
  if (ball.IsIn<NewBallAddState>()) return std::max(numbers.InsertForwardSpeed, speed);
  if (ball.IsIn<StoneForwardState>()) return speed;
  return 0;
}

// Two balls on the track that are drawn into each other. Past the track's end a ball is swallowed.
bool AreOverlapping(const BallBase& ball, const BallBase& ahead) {
  if (!ball.IsStartMove || !ahead.IsStartMove || ahead.Pos >= ahead.PathLength()) return false;
  return ahead.Pos - ball.Pos < (1 - ChainWatch::kOverlapShare) * BallBase::kSpacing;
}

}  // namespace

void ChainWatch::Observe(float frameSeconds) {
  const GameController* controller = GameController::Ins();
  if (!controller || !controller->levelsData) return m_Seen.clear();
  const GameState state = controller->State();
  bool isJump = false;
  bool isOverlap = false;
  m_Now.clear();
  for (const auto& track : controller->GetBoard().Tracks()) {
    for (const BallBase* ball = track->allBalls.Rear(); ball && ball->Ahead(); ball = ball->Ahead())
      isOverlap |= AreOverlapping(*ball, *ball->Ahead());
    // From the rear, so that a carrier is known before what it carries.
    for (BallBase* ball = track->allBalls.Rear(); ball; ball = ball->Ahead()) {
      float top = StateTop(*ball, state);
      const BallBase* behind = ball->Behind();
      if (behind && (ball->IsContinuousWithNextLogic || !ball->IsStartMove || ball->IsContinuousWithNext()))
        top = std::max(top, m_Now[behind].topSpeed);
      // Drawn where it is, which is never beyond the track's end.
      m_Now[ball] = {BallRef(ball), std::min(ball->Pos, ball->PathLength()), top};
    }
    // A shot that trails the chain is carried by the ball ahead of it.
    for (BallBase* ball = track->allBalls.Front(); ball; ball = ball->Behind()) {
      if (!ball->IsStartMove && ball->Ahead())
        m_Now[ball].topSpeed = std::max(m_Now[ball].topSpeed, m_Now[ball->Ahead()].topSpeed);
    }
  }
  for (auto& [ball, now] : m_Now) {
    const auto seen = m_Seen.find(ball);
    if (seen == m_Seen.end() || seen->second.ball.Get() != ball) continue;
    const float allowed = std::max(now.topSpeed, seen->second.topSpeed) * frameSeconds + kSlack;
    const float moved = std::abs(now.pos - seen->second.pos);
    if (moved <= allowed) continue;
    isJump = true;
    m_Worst = std::max(m_Worst, moved - allowed + kSlack);
  }
  m_Jumps += isJump;
  m_Overlaps += isOverlap;
  std::swap(m_Seen, m_Now);
}

}  // namespace orvane

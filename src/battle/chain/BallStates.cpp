/*
 * Moves the balls of a chain, each by the rules of its current state. In NormalState one ball
 * drives at a speed chosen from the game state, and linked balls ahead of it are placed one after
 * another from the ball behind, so a gap stops the motion from passing on.
 * IsContinuousWithNextLogic is that link; the states set it when two balls touch. The other states
 * roll a segment back, knock it back, make room for a shot or run stones off the end.
 */
#include "battle/chain/BallStates.h"

#include "battle/chain/BallColors.h"
#include "battle/controller/GameController.h"
#include "config/GlobalDataTable.h"
#include "host/core/Time.h"

namespace orvane {
namespace {

constexpr float kSpacing = BallBase::kSpacing;
constexpr float kRollBackAcceleration = -15;
constexpr float kFastestRollBack = -8;
constexpr float kKnockBackAcceleration = 6;
constexpr float kFastestKnockBackRecovery = 1.5f;
constexpr float kStoneAcceleration = 2;

bool IsStone(const BallBase* ball) { return ball && ball->Type() == BallType::Stone; }

// Compares the colours shown, with diamonds and flying balls counted as plain ones. False when
// there is no ball behind.
bool MatchesBallBehind(const BallBase& ball) {
  return ball.Behind() && ColorOf(ball.Behind()->Type()) == ColorOf(ball.Type());
}

void ParkIfOutOfTrack(BallBase& ball) {
  if (ball.Pos <= 0) ball.Park();
}

// Whether the ball drives: a chain is pushed by its rear ball, and pulled back by the rear ball of its front
// segment.
bool IsTargetBall(const BallBase& ball, GameState state) {
  const BallBase* behind = ball.Behind();
  // Going forward, the rear ball drives; if a shot still on its way in holds the rear place, the
  // ball ahead of it drives instead.
  if (!IsReversing(state)) return !behind || (!behind->IsStartMove && !behind->Behind());

  // A shot that glides in behind the segment trails it, and pulls nothing.
  if (behind && ball.IsContinuousWithNextLogic && behind->PushesAhead()) return false;
  // An unlinked ball ahead means a gap, so this one is not in the front segment. With A and B
  // linked, a gap, then C and D, only B passes: A has B to push it, and C and D find B unlinked.
  for (const BallBase* ahead = ball.Ahead(); ahead; ahead = ahead->Ahead()) {
    if (!ahead->IsContinuousWithNextLogic) return false;
  }
  return true;
}

float DrivingSpeed(const BallBase& ball, const GameController& controller) {
  const GameNumericalData& numbers = GlobalDataTable::Numbers();
  const GameState state = controller.State();
  // Settled before the refill hurry below, so a paused or lost level stands still even when the
  // track is short of balls.
  switch (state) {
    case GameState::None: return ball.Speed();
    case GameState::Pass:
    case GameState::GameOver:
    case GameState::Pause: return 0;
    case GameState::Hourglass: return numbers.HourglassData.Speed;
    case GameState::Revive: return numbers.ReviveBackSpeed;
    case GameState::InitBallEnter: return numbers.InitialBallEnterSpeed;
    default: break;
  }

  // A refill hurries the chain, except while an effect holds it: the effect keeps its time, and the hurry
  // waits for it.
  const bool isHeld =
      state == GameState::Ice || state == GameState::VaryBallPause || state == GameState::VaryBallTurnBack;
  if (ball.Track().IsLessBallAccelerate() && !isHeld) return numbers.InitialBallEnterSpeed;
  switch (state) {
    case GameState::Normal:
      return controller.IsFinalDeceleration() ? numbers.FinalDecelerationSpeed
                                              : controller.levelsData->ForwardSpeed;
    case GameState::VaryBallSlowDown: return numbers.VaryBallSlownDownSpeed;
    case GameState::VaryBallTurnBack: return numbers.VaryBallBackSpeed;
    // Ice and VaryBallPause end here: the chain stands still.
    default: return 0;
  }
}

// A ball that does not drive is pushed by the one behind, or waits for it.
void MoveForward(BallBase& ball) {
  const BallBase* behind = ball.Behind();
  const bool isPushed = ball.IsContinuousWithNextLogic && behind && behind->PushesAhead();
  ball.SetSpeed(isPushed ? behind->Speed() : 0);
  // The place is derived from the ball behind rather than from summed speeds, so the spacing does
  // not drift: with that ball at 3.0, this one heads for 3.5.
  if (isPushed) ball.MoveWith(*behind, behind->Pos + kSpacing);
}

void RejoinChain(BallBase& ball) {
  ball.IsContinuousWithNextLogic = true;
  ball.ChangeState<NormalState>();
}

}  // namespace

void NormalState::OnFixedUpdate() {
  BallBase& ball = *Owner();
  if (!ball.Ahead() && IsStone(&ball)) {
    // The whole run of stones at the front sets off at once; a ball of another type ends it.
    for (BallBase* stone = &ball; IsStone(stone); stone = stone->Behind())
      stone->ChangeState<StoneForwardState>();
    return;
  }

  GameController& controller = *GameController::Ins();
  // Linked before the driver is chosen, because IsTargetBall reads the link. Centres 0.504 apart
  // count as touching, 0.51 apart do not.
  if (ball.Behind() && ball.IsContinuousWithNext()) ball.IsContinuousWithNextLogic = true;
  if (IsTargetBall(ball, controller.State())) {
    ball.SetSpeed(DrivingSpeed(ball, controller));
    ball.Move();
  } else {
    MoveForward(ball);
  }

  // Matching colours draw the front segment back across a gap, but not while a shot is gliding in
  // at either ball, since it may settle between them.
  if (!ball.IsContinuousWithNextLogic && !ball.IsBeShoot && MatchesBallBehind(ball) &&
      ball.Behind()->IsStartMove) {
    ball.ChangeState<ClearGoBackState>(ClearGoBackStateArgs{});
  }
  if (ball.Pos >= ball.PathLength()) return controller.GameOver(GameOverType::BallOverPath);
  // Comes last, since a parked ball has left the chain and the checks above need its neighbours.
  ParkIfOutOfTrack(ball);
}

void NormalState::MoveBack() const {
  const BallBase* ahead = Owner()->Ahead();
  if (!ahead) return;
  Owner()->Pos = ahead->Pos - kSpacing;
  Owner()->SetSpeed(ahead->Speed());
}

void NormalState::WaitingBack() const {
  BallBase* ahead = Owner()->Ahead();
  if (!ahead || ahead->IsContinuousWithNextLogic) return;
  Owner()->SetSpeed(0);
  if (ahead->IsContinuousWithNext()) {
    // The ball ahead is the one that closes the gap, so the link is set on it. Below, only a ball
    // in NormalState is sent back, so a roll under way is not restarted.
    ahead->IsContinuousWithNextLogic = true;
  } else if (MatchesBallBehind(*ahead) && ahead->IsIn<NormalState>()) {
    ahead->ChangeState<ClearGoBackState>(ClearGoBackStateArgs{});
  }
}

void ClearGoBackState::OnEnter(const UserData& userData) {
  m_ClearGoBackStateArgs = userData.As<ClearGoBackStateArgs>();
  Owner()->SetSpeed(GlobalDataTable::Numbers().ClearBackSpeed);
}

void ClearGoBackState::OnFixedUpdate() {
  // With a target, contact just rejoins the chain; without one, contact also tries to clear a
  // group.
  m_ClearGoBackStateArgs.NextBall ? RollToTarget(*Owner()) : RollToMatch(*Owner());
}

void ClearGoBackState::RollToTarget(BallBase& ball) const {
  // Once the target has gone, or a shot has come between, the ordinary rules close what gap there is.
  const BallBase* target = m_ClearGoBackStateArgs.NextBall->Get();
  if (!target || target != ball.Behind()) return ball.ChangeState<NormalState>();
  if (ball.IsContinuousWithNext()) return RejoinChain(ball);
  ball.SetSpeed(ball.Speed() + kRollBackAcceleration * Time::kPhysicsStep);
  ball.Move();
  ParkIfOutOfTrack(ball);
}

void ClearGoBackState::RollToMatch(BallBase& ball) const {
  // Checked in each step, as the ball behind may change colour or go. It also rules out a missing
  // ball behind, for which IsContinuousWithNext would report contact.
  if (!MatchesBallBehind(ball)) return ball.ChangeState<NormalState>();
  if (ball.IsContinuousWithNext()) {
    ball.IsContinuousWithNextLogic = true;
    ball.HighQualityBallsClear(m_ClearGoBackStateArgs.ComboCount);
    return ball.ChangeState<NormalState>();
  }
  // Backward speeds are negative, so max is what limits the pace: from rest, -8 is reached after
  // about 0.53 seconds.
  ball.SetSpeed(std::max(ball.Speed() + kRollBackAcceleration * Time::kPhysicsStep, kFastestRollBack));
  ball.Move();
  ParkIfOutOfTrack(ball);
}

void ComboGoBackState::OnFixedUpdate() {
  BallBase& ball = *Owner();
  if (ball.Behind() && (ball.IsContinuousWithNextLogic || ball.IsContinuousWithNext())) {
    RejoinChain(ball);
    // The knock-back passes to the segment just met, with what speed is left. Rejoining comes
    // first, so that this ball already counts as linked to it.
    return ball.SegmentRear().ChangeState<ComboGoBackState>(m_GoBackSpeed);
  }

  // The last segment swings back up to the chain's speed; any other comes to rest.
  const float finalSpeed =
      ball.Behind() ? 0
                    : std::min(GameController::Ins()->levelsData->ForwardSpeed, kFastestKnockBackRecovery);
  // The speed starts negative and rises by 6 a second, so a knock-back of -3 is spent after half a
  // second. The last segment goes on up to the chain's forward speed, at most 1.5.
  if (m_GoBackSpeed < finalSpeed) {
    ball.SetSpeed(m_GoBackSpeed);
    ball.Move();
    m_GoBackSpeed =
        std::min(m_GoBackSpeed + kKnockBackAcceleration * Time::kPhysicsStep, kFastestKnockBackRecovery);
  } else {
    ball.ChangeState<NormalState>();
  }

  // A ball pushed out at the entrance hands the rest of the knock-back to the one ahead. This must
  // precede parking, after which Ahead() is gone.
  if (ball.Pos <= 0 && ball.Ahead()) ball.Ahead()->ChangeState<ComboGoBackState>(m_GoBackSpeed);
  ParkIfOutOfTrack(ball);
}

void NewBallAddState::OnEnter(const UserData& userData) {
  preBall = userData.As<BallRef>();
  Owner()->SetSpeed(GlobalDataTable::Numbers().InsertForwardSpeed);
}

void NewBallAddState::OnFixedUpdate() {
  BallBase& ball = *Owner();
  const BallBase* behindSlot = preBall.Get();
  if (!behindSlot) {
    Log::Error("[NewBallAddState]:preBall or preBall.Node is null");
    return ball.ChangeState<NormalState>();
  }

  // A chain that rushes in to refill the track must not run over the ball.
  const float rush = std::max(behindSlot->Speed() - GameController::Ins()->levelsData->ForwardSpeed, 0.0f);
  ball.SetSpeed(GlobalDataTable::Numbers().InsertForwardSpeed + rush);
  // One spacing for the shot and one for this ball: with the ball behind at 3.0, the slot is at
  // 3.5 and this ball stops at 4.0.
  const float target = behindSlot->Pos + 2 * kSpacing;
  ball.Move();
  // At the hole there is no room to make; the level is lost, and the shot waits for nothing.
  if (ball.Pos >= ball.PathLength()) return ball.ChangeState<NormalState>();
  if (ball.Pos < target) return;
  // Takes back any overshoot, so the slot is exactly one ball wide.
  ball.Pos = target;
  ball.SetSpeed(behindSlot->Speed());
  ball.ChangeState<NormalState>();
}

void StoneForwardState::OnEnter(const UserData&) {
  Owner()->SetSpeed(GlobalDataTable::Numbers().StoneForwardSpeed);
  Owner()->SetColliderEnabled(false);
}

void StoneForwardState::OnExit(const UserData&) { Owner()->SetColliderEnabled(true); }

void StoneForwardState::OnFixedUpdate() {
  BallBase& stone = *Owner();
  // Catches a stone that comes to lie behind the run later, as when the balls between them are
  // cleared.
  if (IsStone(stone.Behind()) && !stone.Behind()->IsIn<StoneForwardState>()) {
    stone.Behind()->ChangeState<StoneForwardState>();
  }
  // Each stone drives itself and is not pushed from behind.
  stone.SetSpeed(stone.Speed() + kStoneAcceleration * Time::kPhysicsStep);
  stone.Move();
  if (stone.Pos < stone.PathLength()) return;

  // The position is read while the stone is still in place. BallBaseEliminate is called because a
  // hit through Eliminate leaves stones where they are.
  GameController::Ins()->Collect({stone.Node().Position()}, BallType::Stone);
  stone.BallBaseEliminate();
  GameController::Ins()->AfterClearIsOver();
}

}  // namespace orvane

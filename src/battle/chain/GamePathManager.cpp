#include "battle/chain/GamePathManager.h"

#include "battle/chain/BallStates.h"
#include "battle/chain/FixEmitterBallEventArgs.h"
#include "battle/controller/GameController.h"
#include "battle/controller/LevelParts.h"
#include "battle/track/BallPath.h"
#include "config/GlobalDataTable.h"
#include "framework/GameEntry.h"
#include "framework/events/EventComponent.h"
#include "framework/pool/ObjectPoolComponent.h"

namespace orvane {
namespace {

bool FeedsIn(GameState state) {
  return state == GameState::Normal || state == GameState::VaryBallSlowDown || state == GameState::Pause ||
         state == GameState::InitBallEnter;
}

// Balls in different states move each by itself, and would overlap in the step in which they meet. A ball
// pushed faster than its own speed (one rushing in to open a slot meets a segment rolling back) pushes the
// next as far, so that the segment moves as one.
void KeepClearOfBallBehind(BallBase& ball) {
  const BallBase* behind = ball.Behind();
  if (behind && behind->IsStartMove && ball.IsStartMove && ball.Pos < behind->Pos + BallBase::kSpacing)
    ball.MoveWith(*behind, behind->Pos + BallBase::kSpacing, std::abs(behind->StepTravel()));
}

}  // namespace

GamePathManager::GamePathManager(BallPath& path, const LevelsData& level, int index)
    : m_BallPath(&path),
      m_levelsData(level),
      m_Queue(LevelParts::MakeUpOf(*GlobalDataTable::Tables()->TbPathBallData, level, index), level) {}

BallPath& GamePathManager::Path() const { return *m_BallPath; }

bool GamePathManager::IsPathClear() const {
  return m_Queue.GetCurBallTypeListCount() == 0 && allBalls.IsEmpty() && backBalls.empty();
}

BallBase* GamePathManager::FrontUnlessStone() const {
  BallBase* ball = allBalls.Front();
  while (ball && ball->Type() == BallType::Stone) ball = ball->Behind();
  return ball;
}

bool GamePathManager::CalculateIsFinialDeceleration() const {
  const BallBase* front = FrontUnlessStone();
  const float zone =
      BallBase::BallRadius * static_cast<float>(GlobalDataTable::Numbers().FinalDecelerationDistance);
  return front && front->Pos >= front->PathLength() - zone;
}

void GamePathManager::Update() {
  if (isLoadingBall && allBalls.Count() < GlobalDataTable::Numbers().LessAccelerateAmount)
    isLessBallAccelerate = true;
  for (BallBase& ball : allBalls) ball.UpdateLook();
}

void GamePathManager::FixedUpdate() {
  for (BallBase& ball : allBalls) ball.BeginStep();
  // A step may remove its ball. When it takes the ball ahead too, the walk ends there, and the segment beyond
  // the new gap stands still for this one step.
  for (BallBase* ball = allBalls.Rear(); ball && ball->IsInChain();) {
    BallBase* ahead = ball->Ahead();
    ball->StepState();
    ball = ahead;
  }
  for (BallBase* ball = allBalls.Rear(); ball; ball = ball->Ahead()) {
    KeepClearOfBallBehind(*ball);
    ball->UpdatePos();
  }
  if (IsAtHole()) GameController::Ins()->GameOver(GameOverType::BallOverPath);
}

// In whatever state it is: a ball pushed ahead for a shot, or knocked forwards, is in the hole all the same.
// A shot still gliding in has no place on the track yet; stones leave by the hole.
bool GamePathManager::IsAtHole() const {
  const BallBase* ball = allBalls.Front();
  while (ball && (ball->Type() == BallType::Stone || !ball->IsStartMove)) ball = ball->Behind();
  return ball && ball->Pos >= ball->PathLength();
}

Task<> GamePathManager::BallInitBallEnter() {
  SpawnBall();
  while (!allBalls.IsEmpty() && allBalls.Count() < m_levelsData.InitialBallAmount && !HasNothingToFeed()) {
    if (HasRoomAtEntrance()) SpawnBall();
    co_await NextFrame();
  }
  StopAccelerating();
}

Task<> GamePathManager::LoadBalls() {
  for (;;) {
    if (HasRoomAtEntrance() && FeedsIn(GameController::Ins()->State())) Feed();
    co_await NextFrame();
  }
}

bool GamePathManager::HasRoomAtEntrance() const {
  return allBalls.IsEmpty() || allBalls.Rear()->Pos >= BallBase::kSpacing;
}

bool GamePathManager::HasNothingToFeed() const {
  return m_levelsData.LevelType == LevelType::ClearAllFixed && m_Queue.GetCurBallTypeListCount() == 0;
}

bool GamePathManager::IsKnockedBack() const {
  for (const BallBase& ball : allBalls) {
    if (ball.IsIn<ComboGoBackState>()) return true;
  }
  return false;
}

void GamePathManager::Feed() {
  // A ball that a knock-back pushed out would be pushed out again at once.
  if (!backBalls.empty() && IsKnockedBack()) return;
  if (!backBalls.empty()) {
    BallBase& ball = *backBalls.back();
    backBalls.pop_back();
    ball.Node().SetActive(true);
    ball.StartMove();
    JoinRear(ball);
  } else if (HasNothingToFeed() || GameController::Ins()->IsTargetBallEnough()) {
    return StopLoading();
  } else {
    SpawnBall();
  }
  if (isLessBallAccelerate && ++LessBallAccelerateCount >= m_levelsData.InitialBallAmount) StopAccelerating();
}

void GamePathManager::SpawnBall() {
  const auto [type, obstacle] = m_Queue.GetBallType();
  JoinRear(*GameEntry::ObjectPool().Spawn<BallBase>(BallPoolArgs{type, this, obstacle}, EnumName(type)));
}

void GamePathManager::JoinRear(BallBase& ball) {
  if (BallBase* rear = allBalls.Rear()) {
    // Linking places the ball ahead from this one. Closing up on it keeps the chain from twitching back at
    // every feed, and one that is well away is left to be caught up with.
    const float gap = rear->Pos - BallBase::kSpacing;
    if (gap >= BallBase::BallRadius) rear->IsContinuousWithNextLogic = false;
    if (rear->IsContinuousWithNextLogic) ball.Pos = gap;
  }
  allBalls.AddRear(ball);
  ball.UpdatePosAndRotation();
}

void GamePathManager::StopLoading() {
  if (std::exchange(isLoadingBall, false)) GameEntry::Event().Fire(FixEmitterBallEventArgs::Create());
  StopAccelerating();
}

void GamePathManager::StopAccelerating() {
  isLessBallAccelerate = false;
  LessBallAccelerateCount = 0;
}

Task<> GamePathManager::Revive() {
  for (const BallBase* front = FrontUnlessStone(); front && front->Pos >= front->PathLength() / 2;
       front = FrontUnlessStone()) {
    co_await NextPhysicsStep();
  }
}

Task<> GamePathManager::EliminateAllBalls() {
  while (BallBase* ball = FrontUnlessStone()) {
    ball->GamePassEliminate();
    co_await NextPhysicsStep();
  }
}

}  // namespace orvane

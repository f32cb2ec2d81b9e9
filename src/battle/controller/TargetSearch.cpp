/*
 * Chooses chain balls for homing balls and meteorites to hit. Whatever a search returns is marked
 * through IsFlyingBallTarget, and marked balls are passed over by later searches, so callers
 * should search only when they mean to use the result. Null means that no free ball fits.
 */
#include "battle/controller/TargetSearch.h"

#include "framework/values/BallTypeUtil.h"
#include "host/core/Random.h"

namespace orvane {
namespace {

using namespace BallTypeUtil;

bool IsFree(const BallBase& ball) {
  return ball.IsInPlay() && !ball.IsFlyingBallTarget && ball.Type() != BallType::Stone;
}

BallBase* Mark(BallBase* ball) {
  if (ball) ball->IsFlyingBallTarget = true;
  return ball;
}

}  // namespace

template <class Test>
BallBase* TargetSearch::Choose(Test test) const {
  return Mark(
      m_Controller.GetBoard().FindBall([&test](const BallBase& ball) { return IsFree(ball) && test(ball); }));
}

BallBase* TargetSearch::GetFlyingTargetBall(BallType selfType) const {
  // It looks at one track first, and wanders a frame longer if that one is empty.
  const auto& tracks = m_Controller.GetBoard().Tracks();
  const int count = static_cast<int>(tracks.size());
  // The random track only decides whether to wait; the searches below cover the whole board. A
  // single track skips this test.
  if (count > 1 && tracks[Random::Range(0, count)]->allBalls.IsEmpty()) return nullptr;

  // Open goals come first, in the order of the goal list; the later searches are tried only when
  // none has a free ball.
  for (const auto& [type, remaining] : m_Controller.remianAimBallDic) {
    if (BallBase* goal = remaining > 0 ? FindBallByBallType(type) : nullptr) return goal;
  }
  if (BallBase* ball = FindBallWithObstacle()) return ball;
  if (BallBase* ball = FindOtherElementBall()) return ball;
  if (BallBase* ball = FindBallByBallType(selfType)) return ball;
  if (BallBase* ball = FindBallByBallType(BallType::FlyBlue)) return ball;
  return FindBallRandom();
}

BallBase* TargetSearch::FindBallByBallType(BallType type) const {
  return Choose([type](const BallBase& ball) {
    // Diamond and flying types match their whole family, so the search for FlyBlue takes any
    // flying ball. For Stone the ball returned is the one whose Behind() is the stone: it must be
    // free itself, while type and movement are tested on the stone.
    if (type == BallType::Diamond) return IsDiaMondeBall(ball.Type());
    if (IsFlyingBall(type)) return IsFlyingBall(ball.Type());
    // A stone is freed by clearing what is in front of it.
    const BallBase* subject = type == BallType::Stone ? ball.Behind() : &ball;
    return subject && subject->Type() == type && subject->IsStartMove && subject->IsInPlay();
  });
}

BallBase* TargetSearch::FindBallWithObstacle() const {
  return Choose([](const BallBase& ball) { return ball.ObstacleType() != BallObstacle::None; });
}

BallBase* TargetSearch::FindOtherElementBall() const {
  return Choose(
      [](const BallBase& ball) { return IsGrassOrSand(ball.Type()) || IsDiaMondeBall(ball.Type()); });
}

BallBase* TargetSearch::FindBallRandom() const {
  // Gathers every free ball first, so the pick is not tied to chain order.
  const std::vector<BallBase*> balls = m_Controller.GetBoard().FindBalls(IsFree);
  return balls.empty() ? nullptr : Mark(Random::Pick(balls));
}

}  // namespace orvane

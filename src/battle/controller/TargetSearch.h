#pragma once

#include "battle/controller/GameController.h"

namespace orvane {

// Chooses the balls that homing balls and meteorites fly at. A chosen ball is marked, so no two choose the
// same.
class TargetSearch {
 public:
  explicit TargetSearch(const GameController& controller) : m_Controller(controller) {}

  // Prefers goals, then chained balls, then grass, sand and diamonds, then its own colour.
  BallBase* GetFlyingTargetBall(BallType selfType) const;
  BallBase* FindBallRandom() const;

 private:
  template <class Test>
  BallBase* Choose(Test test) const;
  BallBase* FindBallByBallType(BallType type) const;
  BallBase* FindBallWithObstacle() const;
  BallBase* FindOtherElementBall() const;

  const GameController& m_Controller;
};

}  // namespace orvane

#pragma once

#include "battle/chain/GamePathManager.h"

namespace orvane {

// The tracks of the running level, in the map's order.
class Board {
 public:
  const std::vector<std::unique_ptr<GamePathManager>>& Tracks() const { return gamePathManagers; }
  GamePathManager& AddTrack(BallPath& path, const LevelsData& level);
  void Clear() { gamePathManagers.clear(); }

  // Searches go track by track, each from its front ball.
  template <class Test>
  BallBase* FindBall(Test test) const {
    for (const auto& track : gamePathManagers) {
      for (BallBase& ball : track->allBalls) {
        if (test(ball)) return &ball;
      }
    }
    return nullptr;
  }
  template <class Test>
  std::vector<BallBase*> FindBalls(Test test) const {
    std::vector<BallBase*> balls;
    FindBall([&](BallBase& ball) {
      if (test(ball)) balls.push_back(&ball);
      return false;
    });
    return balls;
  }
  // Colour-changing balls are not counted, since their colour does not last.
  template <class Test>
  int CountTypes(Test test) const {
    int count = 0;
    FindBall([&](const BallBase& ball) {
      count += !ball.IsVariableBall() && test(ball.Type());
      return false;
    });
    return count;
  }

  bool IsLoadingBall() const {
    return std::ranges::any_of(gamePathManagers, &GamePathManager::IsLoadingBall);
  }
  bool IsClear() const { return std::ranges::all_of(gamePathManagers, &GamePathManager::IsPathClear); }
  bool IsNearEnd() const {
    return std::ranges::any_of(gamePathManagers, &GamePathManager::CalculateIsFinialDeceleration);
  }
  bool IsAllStoneBallInNormal() const;
  bool IsAllBallInNormal() const;

  // Starts the task on every track; completes when all have.
  Task<> OnEveryTrack(Task<> (GamePathManager::*task)()) const;

 private:
  std::vector<std::unique_ptr<GamePathManager>> gamePathManagers;
};

}  // namespace orvane

#pragma once

#include "battle/chain/BallBase.h"
#include "battle/chain/BallQueue.h"

namespace orvane {

// One track in play: its chain, the balls that have rolled back out of the entrance, and the feeder. The
// controller owns one for each track of a level, and its tasks end with it.
class GamePathManager : public Object {
 public:
  // Throws when the level has no sound make-up for track `index`.
  GamePathManager(BallPath& path, const LevelsData& level, int index);

  BallPath& Path() const;
  const BallQueue& Queue() const { return m_Queue; }
  const std::vector<Handle<BallBase>>& BackBalls() const { return backBalls; }
  // New balls are still coming.
  bool IsLoadingBall() const { return isLoadingBall; }
  // The chain is so short that it hurries until it has grown.
  bool IsLessBallAccelerate() const { return isLessBallAccelerate; }
  // Nothing is left to come, on the track or parked before it.
  bool IsPathClear() const;
  bool CalculateIsFinialDeceleration() const;

  void Update();
  void FixedUpdate();
  void AddParked(BallBase& ball) { backBalls.emplace_back(&ball); }

  // Rolls the level's first balls in.
  Task<> BallInitBallEnter();
  // Feeds the track for the rest of the level.
  Task<> LoadBalls();
  // Completes when the chain has rolled back to the middle of the track.
  Task<> Revive();
  Task<> EliminateAllBalls();

  BallChain allBalls;

 private:
  bool HasRoomAtEntrance() const;
  bool HasNothingToFeed() const;
  bool IsKnockedBack() const;
  void Feed();
  void SpawnBall();
  void JoinRear(BallBase& ball);
  void StopLoading();
  void StopAccelerating();
  BallBase* FrontUnlessStone() const;
  bool IsAtHole() const;

  Handle<BallPath> m_BallPath;
  const LevelsData& m_levelsData;
  BallQueue m_Queue;
  std::vector<Handle<BallBase>> backBalls;  // The last parked comes back first.
  bool isLoadingBall = true;
  bool isLessBallAccelerate = false;
  int LessBallAccelerateCount = 0;
};

}  // namespace orvane

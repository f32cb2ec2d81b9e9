/*
 * Creates the tracks, tests the states of their balls and runs one task on all tracks together.
 */
#include "battle/controller/Board.h"

#include "battle/chain/BallStates.h"

namespace orvane {

GamePathManager& Board::AddTrack(BallPath& path, const LevelsData& level) {
  // Taken before the track is added, so the first gets 0; the track's make-up is looked up by it.
  const int index = static_cast<int>(gamePathManagers.size());
  return *gamePathManagers.emplace_back(std::make_unique<GamePathManager>(path, level, index));
}

bool Board::IsAllStoneBallInNormal() const {
  return !FindBall([](const BallBase& ball) { return ball.IsIn<StoneForwardState>(); });
}

bool Board::IsAllBallInNormal() const {
  // A board without balls passes as well.
  return !FindBall([](const BallBase& ball) { return !ball.IsIn<NormalState>(); });
}

Task<> Board::OnEveryTrack(Task<> (GamePathManager::*task)()) const {
  std::vector<Task<>> tasks;
  tasks.reserve(gamePathManagers.size());
  for (const auto& track : gamePathManagers) tasks.push_back((*track.*task)());
  return WhenAll(std::move(tasks));
}

}  // namespace orvane

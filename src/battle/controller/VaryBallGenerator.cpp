/*
 * Waits, draws by the level's difficulty and type whether a change is due, then turns one random
 * plain ball into a vary ball of a weighted random kind, over and over. A lost draw goes back to
 * the long wait, while a won one is kept until a ball can take it. Chances, weights and the wait
 * are read from the settings table at each use.
 */
#include "battle/controller/VaryBallGenerator.h"

#include "config/GlobalDataTable.h"
#include "framework/values/BallTypeUtil.h"
#include "host/core/Random.h"

namespace orvane {
namespace {

constexpr int kFirstVaryLevel = 20;

const GameVaryBallData& Settings() { return *GlobalDataTable::Tables()->TbGameVaryBallData; }

float GetLevelDifficultyProbability(const LevelsData& level) {
  switch (level.LevelDifficulty) {
    case DifficultyLevel::Normal: return Settings().Normal;
    case DifficultyLevel::Difficult: return Settings().Difficult;
    case DifficultyLevel::SuperDifficult: return Settings().SuperDifficult;
    default: Log::Error("未知的难度等级"); return -1;
  }
}

float GetLevelTypeProbability(const LevelsData& level) {
  switch (level.LevelType) {
    case LevelType::ClearSpecificFixed: return Settings().ClearSpecificFixed;
    case LevelType::ClearAllFixed: return Settings().ClearAllFixed;
    case LevelType::TimePersist: return Settings().TimePersist;
    default: Log::Error("未知的关卡类型"); return -1;
  }
}

bool IsCreate(const LevelsData& level) {
  if (level.Id < kFirstVaryLevel) return false;
  // The two settings are fractions that multiply: 0.5 for the difficulty and 0.4 for the type give
  // 20, which passes for a roll of 20 or less.
  const float percent = GetLevelDifficultyProbability(level) * GetLevelTypeProbability(level) * 100;
  const bool creates = percent >= static_cast<float>(Random::Range(0, 100));
  Log::Info("是否生成变异球：{}", creates ? "True" : "False");
  return creates;
}

VaryBallType RandomVaryBallType() {
  const GameVaryBallData& settings = Settings();
  // Running sums cut the range into one stretch per kind. Weights of 10, 20, 30 and 40 give the
  // limits 10, 30 and 60, so a draw of 45 is a Bomb and one of 60 or more a Pause.
  const int slowDown = settings.SlowDownWeight;
  const int turnBack = slowDown + settings.BackWeight;
  const int bomb = turnBack + settings.BombWeight;
  const int draw = Random::Range(0, bomb + settings.PauseWeight);
  if (draw < slowDown) return VaryBallType::SlowDown;
  if (draw < turnBack) return VaryBallType::TurnBack;
  return draw < bomb ? VaryBallType::Bomb : VaryBallType::Pause;
}

bool BallToVary(const Board& board) {
  const std::vector<BallBase*> balls = board.FindBalls([](const BallBase& ball) {
    return BallTypeUtil::IsBaseBall(ball.OwnType()) && !ball.IsVaryBall() &&
           ball.ObstacleType() == BallObstacle::None;
  });
  if (balls.empty()) return false;
  Random::Pick(balls)->ChangeToVaryBall(RandomVaryBallType());
  return true;
}

}  // namespace

Task<> CreateVaryBall(GameController* controller) {
  const auto isRunning = [controller] { return !IsInterrupted(controller->State()); };
  for (;;) {
    co_await Seconds(Settings().WaitTime);
    co_await Until(isRunning);
    if (!IsCreate(*controller->levelsData)) continue;
    // The draw is already won, so just the search is repeated, a second apart.
    while (!BallToVary(controller->GetBoard())) {
      Log::Error("没有可变异的球");
      co_await Seconds(1);
      co_await Until(isRunning);
    }
  }
}

}  // namespace orvane

/*
 * Draws balls from a BallQueue built on small make-ups and checks the contents of a batch, the
 * layers of a combo and the refusal of a broken make-up. The level loops its end balls, so
 * TakeBatch can be called again and again for another batch. The checks count balls and compare
 * ends, not whole sequences.
 */
#include "battle/chain/BallQueue.h"
#include "host/engine/Application.h"
#include "support/SimulationTest.h"

namespace orvane {
namespace {

using enum BallType;

class BallQueueTest : public SimulationTest {
 protected:
  static std::vector<BallQueue::Entry> TakeBatch(BallQueue& queue) {
    // The first ball is taken before the count is looked at, since a batch used up leaves it at 0
    // and the loop would take nothing.
    std::vector batch{queue.GetBallType()};
    while (queue.GetCurBallTypeListCount() > 0) batch.push_back(queue.GetBallType());
    return batch;
  }

  Application application{false};
  LevelsData level{.LevelType = LevelType::TimePersist, .EndBallsIsLoop = true};
};

TEST_F(BallQueueTest, EveryBatchHoldsItsMakeUp) {
  const PathBallData makeUp{.PathBallInfo = {{Grass, 3}, {Red, 0}, {Blue, 0}},
                            .PathBallSeries = {{.Style = 4, .Amount = 2}},
                            .PathBallObstacle = {{BallObstacle::Chain2, 8}},
                            .StartFixedBalls = {Stone},
                            .EndFixedBalls = {Sand}};
  BallQueue queue(makeUp, level);
  EXPECT_EQ(TakeBatch(queue).front().type, Stone);

  const auto batch = TakeBatch(queue);
  // 3 grass, 4 x 2 balls of the series and the fixed one at the end make 12. The stone belongs to
  // the first batch alone.
  ASSERT_EQ(batch.size(), 12u);
  EXPECT_EQ(batch.back().type, Sand);
  EXPECT_EQ(std::ranges::count(batch, BallQueue::Entry{Grass}), 3);
  for (const auto& [type, obstacle] : batch)
    EXPECT_EQ(obstacle == BallObstacle::Chain2, type == Red || type == Blue);
}

TEST_F(BallQueueTest, AComboIsNestedLayers) {
  const PathBallData makeUp{.PathBallInfo = {{Red, 0}, {Blue, 0}, {Green, 0}},
                            .PathBallCombo = {{.Style = 3, .Amount = 1}}};
  BallQueue queue(makeUp, level);
  for (int i = 0; i < 20; ++i) {
    auto layers = TakeBatch(queue);
    EXPECT_THAT(layers.size(), testing::AllOf(testing::Ge(10u), testing::Le(16u)));
    // Joins equal neighbours into one, so that each layer counts once. Style 3 then leaves five,
    // in the order a b c b a.
    layers.erase(std::unique(layers.begin(), layers.end()), layers.end());
    ASSERT_EQ(layers.size(), 5u);
    EXPECT_TRUE(layers[0] == layers[4] && layers[1] == layers[3]);
  }
}

TEST_F(BallQueueTest, AMakeUpThatBreaksItsLimitsIsRefused) {
  const PathBallData broken[] = {
      {.PathBallInfo = {{Red, 0}}},
      {.StartFixedBalls = {Red}},
      {.PathBallInfo = {{Red, 1}, {Red, 2}}},
      {.PathBallInfo = {{Bomb, 1}}},
      {.PathBallSeries = {{2, 1}}},
      {.PathBallInfo = {{Red, 0}, {Red, 0}}, .PathBallCombo = {{2, 1}}},
      {.PathBallInfo = {{Red, 1}, {Variable, 1}}},
      {.PathBallInfo = {{Red, 2}, {Grass, 5}}, .PathBallObstacle = {{BallObstacle::Chain1, 3}}},
  };
  for (const PathBallData& makeUp : broken)
    EXPECT_THROW(BallQueue(makeUp, level), std::invalid_argument) << &makeUp - broken;
}

}  // namespace
}  // namespace orvane

#include "battle/chain/BallStates.h"
#include "battle/effects/Combo.h"
#include "battle/emitter/Emitter.h"
#include "framework/GameEntry.h"
#include "framework/pool/ObjectPoolComponent.h"
#include "support/BattleTest.h"

namespace orvane {
namespace {

struct ShotCase {
  const char* name;
  const char* chain;
  const char* shot;
  int target;
  bool isAhead;
  const char* result;
};

class ShotTest : public BattleTest, public testing::WithParamInterface<ShotCase> {};

TEST_P(ShotTest, LeavesTheRightChain) {
  const ShotCase& shot = GetParam();
  Start(shot.chain, shot.shot);
  shot.isAhead ? ShootAhead(shot.target) : ShootBehind(shot.target);
  for (int frame = 0; frame < 240; ++frame) {
    driver.RunFrames(1);
    ASSERT_NO_FATAL_FAILURE(CheckBoard());
  }
  EXPECT_EQ(Chain(), shot.result);
  EXPECT_TRUE(Controller().GetBoard().IsAllBallInNormal());
  for (const BallBase& ball : Controller().GetBoard().Tracks().front()->allBalls) {
    if (!ball.Behind()) continue;
    const float distance = ball.Pos - ball.Behind()->Pos;
    EXPECT_GT(distance, 0.499f);
    if (ball.IsContinuousWithNextLogic) EXPECT_LT(distance, 0.501f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ShotTest,
    testing::Values(ShotCase{"InsertsAhead", "RGBY", "R", 2, true, "RGRBY"},
                    ShotCase{"InsertsBehind", "RGBY", "R", 2, false, "RGBRY"},
                    ShotCase{"BecomesTheFront", "GBR", "R", 0, true, "RGBR"},
                    ShotCase{"BecomesTheRear", "RGB", "R", 2, false, "RGBR"},
                    ShotCase{"TwoStay", "GRB", "R", 1, true, "GRRB"},
                    ShotCase{"ThreeClear", "GRRB", "R", 1, true, "GB"},
                    ShotCase{"RollsBackToAPair", "YGRRGB", "R", 2, false, "YGGB"},
                    ShotCase{"ChainReaction", "YBBGRRGGBR", "R", 4, false, "YR"},
                    ShotCase{"DiamondOfTheColourGoesToo", "GrRRbB", "R", 2, false, "GbB"},
                    ShotCase{"DiamondMakesNoGroup", "GrRB", "R", 2, false, "GrRRB"},
                    ShotCase{"GrassMakesWayWithItsNeighbours", "R\"\"\"\"B", "R", 2, true, "RR\"B"},
                    ShotCase{"SandMakesWayForAMatch", "GR~RB", "R", 2, false, "GB"},
                    ShotCase{"StonesLeaveOnceInFront", "RR##GB", "R", 0, false, "GB"},
                    ShotCase{"FlyingBallHomesOnADiamond", "GFRBgY", "R", 1, false, "GBY"}),
    [](const auto& test) { return test.param.name; });

using ChainTest = BattleTest;

TEST_F(ChainTest, TheSecondRollBackShowsACombo) {
  Start("YBBGRRGGBR", "R");
  ShootBehind(4);
  driver.RunUntil([] { return GameEntry::ObjectPool().GetAllActiveCount<Combo>() > 0; }, "the label", 3);
  EXPECT_EQ(Chain(), "YR");
}

TEST_F(ChainTest, AChainedBallLosesOneChainAHit) {
  level.makeUp.PathBallObstacle = {{BallObstacle::Chain2, 2}};
  Start("RR", "RRR");
  ShootAhead(0);
  driver.RunSeconds(1);
  EXPECT_EQ(Chain(), "RR");
  EXPECT_EQ(Ball(0).ObstacleType(), BallObstacle::Chain1);
}

TEST_F(ChainTest, AShotSettlesThoughTheBallItHitIsClearedMeanwhile) {
  Start("GBYGR", "R");
  ShootAhead(2);
  driver.RunUntil([] { return Ball(1).IsIn<NewBallAddState>(); }, "the hit");
  Ball(3).Eliminate(false);
  driver.RunSeconds(1);
  EXPECT_EQ(Chain(), "GBRGR");
  EXPECT_TRUE(Controller().GetBoard().IsAllBallInNormal());
  CheckBoard();
}

TEST_F(ChainTest, AFedChainRollsEvenlyAndComesBackAfterLeavingByTheEntrance) {
  level.row.LevelType = LevelType::TimePersist;
  level.row.PersistTime = 100;
  level.row.ForwardSpeed = 0.37f;
  Start("RGBYRGBYRGBY", "R");
  for (int frame = 0; frame < 300; ++frame) {
    const float before = Ball(0).Node().Position().x;
    driver.RunFrames(1);
    ASSERT_NEAR(Ball(0).Node().Position().x - before, 0.37f / 60, 5e-4) << frame;
  }

  const std::string chain = Chain();
  Controller().HandleVaryBall(VaryBallType::TurnBack, {});
  RunUntilState(GameState::VaryBallTurnBack);
  RunUntilState(GameState::Normal);
  ASSERT_LT(Chain().size(), chain.size());
  CheckBoard();
  driver.RunUntil([&chain] { return Chain().size() == chain.size(); }, "the balls to return");
  EXPECT_EQ(Chain(), chain);
}

// Aimed at the seams, from distances that spread over a whole step of flight. Diamonds never clear by
// themselves.
TEST_F(ChainTest, AShotNeverPassesThroughTheChain) {
  level.makeUp.PathBallInfo = {{BallType::Yellow, 0}};
  level.map->Paths.clear();
  level.AddStraightTrack({-3, 3}, {40, 3});
  Start("rgbrgbrgbrgbrgbrgbrgb", "");
  for (int shot = 0; shot < 18; ++shot) {
    const Vec3 seam = Ball(2 * shot + 1).Node().Position() + Vec3(0.25f, 0, 0);
    const size_t before = Chain().size();
    Controller().GetEmitter()->Node().SetPosition(seam - Vec3(0, 2 + 0.027f * shot, 0));
    Controller().GetEmitter()->Shoot(seam);
    driver.RunSeconds(0.7f);
    ASSERT_EQ(Chain().size(), before + 1) << shot;
  }
}

}  // namespace
}  // namespace orvane

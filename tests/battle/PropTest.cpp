/*
 * Checks the props and the special balls by their effect on a known chain, on the remaining steps
 * and on the game state. A test spells out the chain, arms or spawns the prop, runs the driver
 * long enough for the flight and the effect, and compares what is left. The pooled objects matter
 * as much as the visible result: a prop still in flight must not harm a ball that has changed its
 * role, nor leave one reserved.
 */
#include "battle/UserPropData.h"
#include "battle/emitter/Emitter.h"
#include "battle/props/FlyingBall.h"
#include "battle/props/Meteorite.h"
#include "drive/StartLevel.h"
#include "framework/GameEntry.h"
#include "framework/pool/ObjectPoolComponent.h"
#include "support/BattleTest.h"

namespace orvane {
namespace {

using PropTest = BattleTest;

// As when a revive gives a bomb while the one chosen before the level is still armed.
TEST_F(PropTest, TwoArmedBombsFlyOneAfterTheOther) {
  level.makeUp.PathBallObstacle = {{BallObstacle::Chain2, 1}};
  Start("ggggg\"\"R#\"ggggg", "RG");
  Emitter& emitter = *Controller().GetEmitter();
  // Looks the ball up afresh each time, because its index shifts as the blasts shorten the chain.
  const auto red = [] {
    return Controller().GetBoard().FindBall(
        [](const BallBase& ball) { return ball.Type() == BallType::Red; });
  };
  emitter.BombPre();
  emitter.BombPre();
  ShootAhead(7);
  driver.RunSeconds(2);
  // The red ball at index 7 survives the blast, since its chain takes the hit: Chain2 becomes
  // Chain1 here and None after the second bomb. Either side may keep 4 or 5 balls.
  EXPECT_THAT(Chain(), testing::MatchesRegex("g{4,5}R#g{4,5}"));
  EXPECT_EQ(red()->ObstacleType(), BallObstacle::Chain1);
  EXPECT_EQ(emitter.CurBallType(), BallType::Bomb);

  const int redIndex = static_cast<int>(Chain().find('R'));
  ShootAhead(redIndex);
  driver.RunSeconds(2);
  EXPECT_EQ(red()->ObstacleType(), BallObstacle::None);
  EXPECT_EQ(emitter.CurBallType(), BallType::Red);
  EXPECT_EQ(emitter.ArmedBombs(), 0);
  EXPECT_EQ(Controller().remainSteps, 20);
}

TEST_F(PropTest, TheLaserCutsWhatItTouchesAndCostsNoShot) {
  Start("RGBYR", "RG");
  Controller().GetEmitter()->SetLaser();
  ShootAhead(2);
  driver.RunSeconds(1);
  EXPECT_EQ(Chain(), "RYR");
  EXPECT_FALSE(Controller().GetEmitter()->IsLaser());
  EXPECT_EQ(Controller().remainSteps, 20);
}

TEST_F(PropTest, MeteoritesThatTakeTheLastBallsEndTheLevel) {
  Start("RG", "R");
  // The task is kept so that its result can be read once the level has passed.
  const Task<bool> volley = Controller().Meteorite();
  RunUntilState(GameState::Pass);
  EXPECT_TRUE(volley.Result());
}

TEST_F(PropTest, AMeteoriteWhoseTargetHasGoneSparesTheBallThatReusesIt) {
  level.row.LevelType = LevelType::TimePersist;
  level.row.PersistTime = 100;
  level.row.ForwardSpeed = 2;
  Start("RGBYRGBY", "R");
  BallBase& target = Ball(0);
  // The height gives a long fall, so that the eliminated ball can return from the pool in a new
  // role before the meteorite lands.
  GameEntry::ObjectPool().Spawn<Meteorite>(MeteoriteShowArgs{&target})->Node().SetPosition(Vec3(0, 30, 0));
  target.Eliminate(false);
  driver.RunUntil([&target] { return target.IsInChain(); }, "the pool to reuse the ball");
  // Taken only after the reuse, so it stands for the new ball and not for the one that was aimed
  // at.
  const BallRef reused(&target);
  driver.RunUntil([] { return GameEntry::ObjectPool().GetAllActiveCount<Meteorite>() == 0; }, "the landing");
  EXPECT_TRUE(reused.Get());
}

TEST_F(PropTest, AnHourglassTurnsTheChainBackOnce) {
  LoadSave(driver);
  UserPropData::Get().IsUseHourglass = true;
  level.row.ForwardSpeed = 3;
  Start("RGBY", "R");
  RunUntilState(GameState::Hourglass);
  const float turnedAt = Ball(0).Pos;
  RunUntilState(GameState::Normal);
  EXPECT_LT(Ball(0).Pos, turnedAt - 1);
  EXPECT_EQ(Driver::FindComponent("HourglassMono"), nullptr);
  // A chain turned back at each approach would never get here.
  RunUntilState(GameState::GameOver);
}

TEST_F(PropTest, AGameOverLeavesNoBallReservedAsATarget) {
  Start("RGBYRGBY", "R");
  GameEntry::ObjectPool().Spawn<FlyingBall>(FlyingBallArgs{BallType::Red, {0, -20, 0}});
  Controller().Meteorite();
  // Gives both props time to choose their targets before the game ends.
  driver.RunFrames(2);
  Controller().GameOver(GameOverType::StepOver);
  driver.RunSeconds(3);
  EXPECT_EQ(Controller().GetBoard().FindBall([](const BallBase& ball) { return ball.IsFlyingBallTarget; }),
            nullptr);
}

struct VaryCase {
  VaryBallType type;
  GameState state;
  // The sign of the chain's motion once the effect runs: 1 forwards, 0 at rest, -1 backwards.
  int direction;
};

class VaryBallTest : public BattleTest, public testing::WithParamInterface<VaryCase> {};

TEST_P(VaryBallTest, GoesOffWhenItIsCleared) {
  level.row.ForwardSpeed = 0.5f;
  Start("BGBRRYYY", "R");
  Ball(3).ChangeToVaryBall(GetParam().type);
  ShootBehind(3);
  driver.RunSeconds(0.8f);
  EXPECT_EQ(Controller().State(), GetParam().state);
  // The shot makes 9 balls and the three reds go, which leaves 6. Fewer means that a blast took
  // neighbours too.
  EXPECT_EQ(Chain().size() < 6, GetParam().type == VaryBallType::Bomb);
  const float speed = Ball(0).Speed() + Ball(0).Track().allBalls.Rear()->Speed();
  // Reduces the summed speed to its sign: -0.4 gives 0 - 1 = -1.
  EXPECT_EQ((speed > 0) - (speed < 0), GetParam().direction);
}

// The type names the case, so each type may appear only once: test names must be unique.
INSTANTIATE_TEST_SUITE_P(Effects, VaryBallTest,
                         testing::Values(VaryCase{VaryBallType::SlowDown, GameState::VaryBallSlowDown, 1},
                                         VaryCase{VaryBallType::Pause, GameState::VaryBallPause, 0},
                                         VaryCase{VaryBallType::TurnBack, GameState::VaryBallTurnBack, -1},
                                         VaryCase{VaryBallType::Bomb, GameState::Normal, 1}),
                         [](const auto& test) { return EnumName(test.param.type); });

}  // namespace
}  // namespace orvane

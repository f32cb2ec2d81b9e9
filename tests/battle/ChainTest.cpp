#include "battle/chain/BallStates.h"
#include "battle/effects/Combo.h"
#include "battle/emitter/Emitter.h"
#include "battle/shots/ShootBall.h"
#include "config/GlobalDataTable.h"
#include "drive/ChainWatch.h"
#include "framework/GameEntry.h"
#include "framework/pool/ObjectPoolComponent.h"
#include "host/core/Time.h"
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

enum class Motion { RollBack, TurnBack, Hourglass, Revive, Forward };

struct MovingShotCase {
  const char* name;
  Motion motion;
};

class MovingShotTest : public BattleTest, public testing::WithParamInterface<MovingShotCase> {
 protected:
  static const ShootBall* SettledShot() {
    for (const BallBase& ball : Controller().GetBoard().Tracks().front()->allBalls) {
      if (const auto* shot = dynamic_cast<const ShootBall*>(&ball)) return shot;
    }
    return nullptr;
  }

  ChainWatch watch;
};

// The shot hits the segment in front while it moves; in a roll-back that segment closes a gap of five balls
// at up to 8 units a second. The emitter refuses to shoot during a revive, so the shot is on its way first.
TEST_P(MovingShotTest, SettlesTouchingItsNeighboursAndNothingJumps) {
  const Motion motion = GetParam().motion;
  if (motion == Motion::Forward) level.row.ForwardSpeed = 1.5f;
  Start("RGBYGRYRYRGBYRGBYR", "Y");
  // Past the middle of the track, which a revive rolls back to.
  for (BallBase& ball : Controller().GetBoard().Tracks().front()->allBalls) ball.Pos += 2;
  driver.RunFrames(1);
  driver.AfterEveryFrame([this] { watch.Observe(Time::DeltaTime()); });

  const float before = Ball(1).Pos;
  ShootAhead(2);
  switch (motion) {
    case Motion::RollBack:
      for (int ball = 0; ball < 5; ++ball) Ball(5).BallBaseEliminate();
      break;
    case Motion::TurnBack: Controller().HandleVaryBall(VaryBallType::TurnBack, {}); break;
    case Motion::Hourglass:
      Controller().TriggerHourGlass(GlobalDataTable::Numbers().HourglassData, {});
      break;
    case Motion::Revive: Controller().Revive(); break;
    case Motion::Forward: break;
  }
  driver.RunSeconds(0.2f);
  ASSERT_NE(SettledShot(), nullptr);
  EXPECT_NE(Ball(1).Pos, before);
  driver.RunSeconds(3);

  const ShootBall* shot = SettledShot();
  ASSERT_NE(shot, nullptr);
  ASSERT_TRUE(shot->Ahead() && shot->Behind());
  EXPECT_TRUE(shot->IsContinuousWithNext());
  EXPECT_TRUE(shot->Ahead()->IsContinuousWithNext());
  EXPECT_EQ(watch.Jumps(), 0) << "the worst went " << watch.Worst() << " too far";
  CheckBoard();
}

INSTANTIATE_TEST_SUITE_P(Moves, MovingShotTest,
                         testing::Values(MovingShotCase{"RollBack", Motion::RollBack},
                                         MovingShotCase{"TurnBack", Motion::TurnBack},
                                         MovingShotCase{"Hourglass", Motion::Hourglass},
                                         MovingShotCase{"Revive", Motion::Revive},
                                         MovingShotCase{"Forward", Motion::Forward}),
                         [](const auto& test) { return test.param.name; });

struct HeldCase {
  const char* name;
  void (*start)();
  GameState held;
};

class RefillTest : public BattleTest, public testing::WithParamInterface<HeldCase> {};

// A chain that is short while it is being fed hurries, but not while an effect holds it.
TEST_P(RefillTest, AnEffectKeepsItsTimeAndTheHurryWaits) {
  level.row.LevelType = LevelType::TimePersist;
  level.row.PersistTime = 100;
  level.row.ForwardSpeed = 0.3f;
  Start("RGBY", "R");
  const GamePathManager& track = *Controller().GetBoard().Tracks().front();
  ASSERT_TRUE(track.IsLessBallAccelerate());

  GetParam().start();
  driver.RunSeconds(1);
  EXPECT_EQ(Controller().State(), GetParam().held);
  EXPECT_TRUE(track.IsLessBallAccelerate());
  const int balls = track.allBalls.Count() + static_cast<int>(track.BackBalls().size());

  RunUntilState(GameState::Normal);
  driver.RunSeconds(1);
  EXPECT_GT(track.allBalls.Count(), balls);
}

INSTANTIATE_TEST_SUITE_P(
    Effects, RefillTest,
    testing::Values(HeldCase{"Ice", [] { GameController::Ins()->StartIce(); }, GameState::VaryBallPause},
                    HeldCase{"Pause", [] { GameController::Ins()->HandleVaryBall(VaryBallType::Pause, {}); },
                             GameState::VaryBallPause},
                    HeldCase{"TurnBack",
                             [] { GameController::Ins()->HandleVaryBall(VaryBallType::TurnBack, {}); },
                             GameState::VaryBallTurnBack}),
    [](const auto& test) { return test.param.name; });

using ChainTest = BattleTest;

// A ball that waits parked is still to be cleared.
TEST_F(ChainTest, AParkedBallKeepsTheLevelGoing) {
  Start("RGB", "R");
  GamePathManager& track = *Controller().GetBoard().Tracks().front();
  track.allBalls.Rear()->Park();
  while (!track.allBalls.IsEmpty()) track.allBalls.Front()->BallBaseEliminate();
  Controller().AfterClearIsOver();
  driver.RunSeconds(1);
  EXPECT_NE(Controller().State(), GameState::Pass);
  EXPECT_EQ(Chain(), "B");

  Ball(0).Pos = 1;
  Ball(0).BallBaseEliminate();
  Controller().AfterClearIsOver();
  RunUntilState(GameState::Pass);
}

// A knock-back that pushes the rear ball out by the entrance goes on in the ball ahead of it, which would
// push the ball out again each time it was fed.
TEST_F(ChainTest, AParkedBallWaitsForTheKnockBackToEnd) {
  level.row.ForwardSpeed = 1;
  Start("RGBYRG", "R");
  GamePathManager& track = *Controller().GetBoard().Tracks().front();
  BallBase& rear = *track.allBalls.Rear();
  rear.Pos = 0.2f;
  rear.Ahead()->IsContinuousWithNextLogic = false;
  rear.ChangeState<ComboGoBackState>(-2.0f);
  bool hasParked = false;
  for (int frame = 0; frame < 120; ++frame) {
    driver.RunFrames(1);
    bool isKnockedBack = false;
    for (const BallBase& ball : track.allBalls) isKnockedBack |= ball.IsIn<ComboGoBackState>();
    hasParked |= !track.BackBalls().empty();
    if (isKnockedBack && hasParked) ASSERT_FALSE(track.BackBalls().empty()) << frame;
  }
  EXPECT_TRUE(hasParked);
  EXPECT_TRUE(track.BackBalls().empty());
  EXPECT_EQ(Chain(), "RGBYRG");
}

}  // namespace
}  // namespace orvane

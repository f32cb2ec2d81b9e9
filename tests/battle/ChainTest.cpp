/*
 * Shoots at short chains and checks the chain that is left, the spacing of its balls and the state
 * of the level. Chains are written with one character for each ball, front first, so Ball(0)
 * matches the first character. The parameterized tests cover where a shot lands, shots at a moving
 * chain and the feeding of a short one. The others set up one position by hand. Results are read
 * after enough frames for shots, roll-backs and effects to finish.
 */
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

// The target is an index counted from the front, and isAhead picks the side. In "RGBY", target 2
// is B: a shot ahead of it gives "RGRBY", one behind it "RGBRY".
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
    // A failed ASSERT inside CheckBoard leaves only CheckBoard, so the macro is needed to stop the
    // test in the frame that broke the board.
    ASSERT_NO_FATAL_FAILURE(CheckBoard());
  }
  EXPECT_EQ(Chain(), shot.result);
  EXPECT_TRUE(Controller().GetBoard().IsAllBallInNormal());
  for (const BallBase& ball : Controller().GetBoard().Tracks().front()->allBalls) {
    if (!ball.Behind()) continue;
    // Pos grows towards the front, so the distance to the ball behind is positive. Balls lie 0.5
    // apart, give or take 0.001, and only those marked as continuous have to touch.
    const float distance = ball.Pos - ball.Behind()->Pos;
    EXPECT_GT(distance, 0.499f);
    if (ball.IsContinuousWithNextLogic) EXPECT_LT(distance, 0.501f);
  }
}

// In ChainReaction the shot makes RRR in "YBBGRRGGBR". Its clearing brings GGG together, then BBB,
// and "YR" is left. In RollsBackToAPair only two G meet, which is no match, so they stay.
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

enum class Motion { RollBack, TurnBack, Hourglass, Revive, Forward, HitCleared };

struct MovingShotCase {
  const char* name;
  Motion motion;
};

class MovingShotTest : public BattleTest, public testing::WithParamInterface<MovingShotCase> {
 protected:
  // Returns the shot nearest the front, or null while it is still in flight, as only balls that
  // have joined the chain are in this list.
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
  // This frame takes in the shift before the watch starts. Otherwise the watch would see the 2
  // units as a jump.
  driver.RunFrames(1);
  driver.AfterEveryFrame([this] { watch.Observe(Time::DeltaTime()); });

  const float before = Ball(1).Pos;
  ShootAhead(2);
  switch (motion) {
    case Motion::RollBack:
      // The index stays at 5 because each ball that goes lets the next one move up to it, so the
      // balls 5 to 9 are cleared.
      for (int ball = 0; ball < 5; ++ball) Ball(5).BallBaseEliminate();
      break;
    case Motion::TurnBack: Controller().HandleVaryBall(VaryBallType::TurnBack, {}); break;
    case Motion::Hourglass:
      Controller().TriggerHourGlass(GlobalDataTable::Numbers().HourglassData, {});
      break;
    case Motion::Revive: Controller().Revive(); break;
    case Motion::Forward: break;
    case Motion::HitCleared:
      // In mid-glide, which moves the slot to the ball ahead.
      driver.RunUntil([] { return SettledShot() != nullptr; }, "the shot to hit");
      SettledShot()->Behind()->BallBaseEliminate();
      break;
  }
  driver.RunSeconds(0.2f);
  ASSERT_NE(SettledShot(), nullptr);
  // The segment in front must really have moved, or the case would test a shot at a chain at rest.
  EXPECT_NE(Ball(1).Pos, before);
  driver.RunSeconds(3);

  // Looked up again and not kept from before, since the ball may have left the chain in these
  // three seconds.
  const ShootBall* shot = SettledShot();
  ASSERT_NE(shot, nullptr);
  ASSERT_TRUE(shot->Ahead() && shot->Behind());
  EXPECT_TRUE(shot->IsContinuousWithNext());
  // The continuity of a ball concerns the one behind it, so both the shot and the ball ahead of it
  // are asked.
  EXPECT_TRUE(shot->Ahead()->IsContinuousWithNext());
  EXPECT_EQ(watch.Jumps(), 0) << "the worst went " << watch.Worst() << " too far";
  EXPECT_EQ(watch.Overlaps(), 0);
  CheckBoard();
}

INSTANTIATE_TEST_SUITE_P(Moves, MovingShotTest,
                         testing::Values(MovingShotCase{"RollBack", Motion::RollBack},
                                         MovingShotCase{"TurnBack", Motion::TurnBack},
                                         MovingShotCase{"Hourglass", Motion::Hourglass},
                                         MovingShotCase{"Revive", Motion::Revive},
                                         MovingShotCase{"Forward", Motion::Forward},
                                         MovingShotCase{"HitCleared", Motion::HitCleared}),
                         [](const auto& test) { return test.param.name; });

// The start function is a plain pointer, so its lambda cannot capture anything and reaches the
// controller through Ins().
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
  // Four balls count as a short chain. Without this the test would not have a hurry to hold back.
  ASSERT_TRUE(track.IsLessBallAccelerate());

  GetParam().start();
  driver.RunSeconds(1);
  EXPECT_EQ(Controller().State(), GetParam().held);
  EXPECT_TRUE(track.IsLessBallAccelerate());
  // The parked balls are counted too, because turning back can push balls out by the entrance.
  // Their return alone must not pass for new balls.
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

TEST_F(ChainTest, TheSecondRollBackShowsACombo) {
  // Clearing the three R rolls the chain back to three G, and clearing those rolls it back again
  // to three B.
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
  // The three R would clear if they were free. Here both chained balls stay, and the shot has not
  // joined them.
  EXPECT_EQ(Chain(), "RR");
  EXPECT_EQ(Ball(0).ObstacleType(), BallObstacle::Chain1);
}

TEST_F(ChainTest, AShotSettlesThoughTheBallItHitIsClearedMeanwhile) {
  Start("GBYGR", "R");
  ShootAhead(2);
  driver.RunUntil([] { return Ball(1).IsIn<NewBallAddState>(); }, "the hit");
  // The shot already holds index 2, between B and Y, so index 3 is the Y that it was aimed at.
  // Without it, "GBRYGR" becomes "GBRGR".
  Ball(3).Eliminate(false);
  driver.RunSeconds(1);
  EXPECT_EQ(Chain(), "GBRGR");
  EXPECT_TRUE(Controller().GetBoard().IsAllBallInNormal());
  CheckBoard();
}

// The front ball makes room for a shot right by the hole: it is pushed in, and the level is lost in that
// step, not once the shot has stopped waiting for room that can never open.
TEST_F(ChainTest, AFrontBallPushedIntoTheHoleWhileAShotGlidesLosesAtOnce) {
  level.row.ForwardSpeed = 0.1f;
  Start("RGBYRGBY", "G");
  // Puts the front ball 0.3 short of the end. Room for a shot takes 0.5, so the push carries it
  // over. The same shift for all the balls keeps their spacing.
  const float shift = Ball(0).PathLength() - 0.3f - Ball(0).Pos;
  for (BallBase& ball : Controller().GetBoard().Tracks().front()->allBalls) ball.Pos += shift;
  driver.RunFrames(1);
  ShootAhead(1);
  driver.RunUntil([] { return Ball(0).IsIn<NewBallAddState>(); }, "the push", 1);
  int framesAtHole = 0;
  for (int frame = 0; frame < 120; ++frame) {
    driver.RunFrames(1);
    // Frames before the front ball arrives do not count. From the first frame at the hole on, the
    // level must already be lost.
    if (Ball(0).Pos < Ball(0).PathLength()) continue;
    ++framesAtHole;
    ASSERT_EQ(Controller().State(), GameState::GameOver)
        << "a ball at the hole for " << framesAtHole << " frames";
  }
  // Proves that the ball did arrive, as the loop would otherwise have checked nothing.
  EXPECT_GT(framesAtHole, 0);
  for (const ShootBall* shot : GameEntry::ObjectPool().GetAllObjects<ShootBall>())
    EXPECT_FALSE(shot->IsUnderWay()) << "the glide still waits for room";
}

TEST_F(ChainTest, AFedChainRollsEvenlyAndComesBackAfterLeavingByTheEntrance) {
  level.row.LevelType = LevelType::TimePersist;
  level.row.PersistTime = 100;
  level.row.ForwardSpeed = 0.37f;
  Start("RGBYRGBYRGBY", "R");
  for (int frame = 0; frame < 300; ++frame) {
    const float before = Ball(0).Node().Position().x;
    driver.RunFrames(1);
    // At 60 frames a second, a speed of 0.37 gives about 0.0062 a frame, and the tolerance of
    // 0.0005 leaves no room for a skipped or doubled step.
    ASSERT_NEAR(Ball(0).Node().Position().x - before, 0.37f / 60, 5e-4) << frame;
  }

  const std::string chain = Chain();
  Controller().HandleVaryBall(VaryBallType::TurnBack, {});
  // The start of the effect is awaited first, so that the wait for Normal cannot be met by the
  // state from before it.
  RunUntilState(GameState::VaryBallTurnBack);
  RunUntilState(GameState::Normal);
  // Some balls must have left by the entrance, or their return would not be tested.
  ASSERT_LT(Chain().size(), chain.size());
  CheckBoard();
  driver.RunUntil([&chain] { return Chain().size() == chain.size(); }, "the balls to return");
  EXPECT_EQ(Chain(), chain);
}

// Aimed at the seams, from distances that spread over a whole step of flight. Diamonds never clear by
// themselves.
TEST_F(ChainTest, AShotNeverPassesThroughTheChain) {
  level.makeUp.PathBallInfo = {{BallType::Yellow, 0}};
  // One straight track replaces the map's own paths, so a seam lies half a ball, 0.25, along x
  // from a ball's centre.
  level.map->Paths.clear();
  level.AddStraightTrack({-3, 3}, {40, 3});
  Start("rgbrgbrgbrgbrgbrgbrgb", "");
  for (int shot = 0; shot < 18; ++shot) {
    // Each hit adds a ball ahead of its target, so the next seam lies two indexes on: 1, 3, 5 and
    // so up to 35. The chain has grown to 38 balls by then.
    const Vec3 seam = Ball(2 * shot + 1).Node().Position() + Vec3(0.25f, 0, 0);
    const size_t before = Chain().size();
    // The distance grows from 2 to about 2.46 over the 18 shots, which makes them meet the chain
    // at different points of a flight step.
    Controller().GetEmitter()->Node().SetPosition(seam - Vec3(0, 2 + 0.027f * shot, 0));
    Controller().GetEmitter()->Shoot(seam);
    driver.RunSeconds(0.7f);
    ASSERT_EQ(Chain().size(), before + 1) << shot;
  }
}

// A ball that waits parked is still to be cleared.
TEST_F(ChainTest, AParkedBallKeepsTheLevelGoing) {
  Start("RGB", "R");
  GamePathManager& track = *Controller().GetBoard().Tracks().front();
  track.allBalls.Rear()->Park();
  while (!track.allBalls.IsEmpty()) track.allBalls.Front()->BallBaseEliminate();
  // The controller is told by hand that the clearing is over, because the balls were removed
  // directly and not by a shot.
  Controller().AfterClearIsOver();
  driver.RunSeconds(1);
  EXPECT_NE(Controller().State(), GameState::Pass);
  EXPECT_EQ(Chain(), "B");

  // Puts the returned ball on the track proper before it is cleared. With no ball left on the
  // track or parked, the level can now be passed.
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
  // With only 0.2 of track behind it, the rear ball cannot take a knock-back of this size without
  // leaving by the entrance.
  rear.Pos = 0.2f;
  // Parts the rear ball from the one ahead, so that the knock-back starts in the rear ball alone.
  rear.Ahead()->IsContinuousWithNextLogic = false;
  rear.ChangeState<ComboGoBackState>(-2.0f);
  bool hasParked = false;
  for (int frame = 0; frame < 120; ++frame) {
    driver.RunFrames(1);
    bool isKnockedBack = false;
    for (const BallBase& ball : track.allBalls) isKnockedBack |= ball.IsIn<ComboGoBackState>();
    hasParked |= !track.BackBalls().empty();
    // Once the ball has parked, it must stay parked in each frame in which a ball is still being
    // knocked back.
    if (isKnockedBack && hasParked) ASSERT_FALSE(track.BackBalls().empty()) << frame;
  }
  // Shows that the ball did leave. The lines after it check that it was fed in again and took its
  // old place at the rear.
  EXPECT_TRUE(hasParked);
  EXPECT_TRUE(track.BackBalls().empty());
  EXPECT_EQ(Chain(), "RGBYRG");
}

}  // namespace
}  // namespace orvane

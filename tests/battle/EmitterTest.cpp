/*
 * Plays short battles to check how the emitter answers touches and what it loads next. Each test
 * first sets the level or the props, because Start builds the battle from them, then acts by touch
 * or helper shots and reads the emitter and the controller. Tap takes board coordinates and lets
 * the camera turn them into screen ones.
 */
#include "battle/UserPropData.h"
#include "battle/emitter/Emitter.h"
#include "battle/emitter/EmitterPosChanger.h"
#include "host/draw/Camera.h"
#include "support/BattleTest.h"

namespace orvane {
namespace {

class EmitterTest : public BattleTest {
 protected:
  static Emitter& Cannon() { return *Controller().GetEmitter(); }
  void Tap(Vec2 point) { driver.Tap(Camera::Main().WorldToScreen({point, 0})); }
};

TEST_F(EmitterTest, TapsShootSwapAndChangeSpots) {
  level.map->EmitterType = EmitterType::ChangePos;
  level.map->ChangePos = {SplinePoint::Vector3::From({0, 0, 0}), SplinePoint::Vector3::From({2, -2, 0})};
  Start("RGBY", "RG");
  Tap({0.5f, 0});
  EXPECT_EQ(Cannon().CurBallType(), BallType::Green);

  // The tap lies 0.4 below the second spot and still picks it. The changer takes the spot left
  // free, and 20 remaining steps show that neither the swap nor the move cost a shot.
  Tap({2, -2.4f});
  EXPECT_EQ(Cannon().Node().Position(), Vec3(2, -2, 0));
  EXPECT_EQ(Controller().GetEmitterPosChanger()->Node().Position(), Vec3(0, 0, 0));
  EXPECT_EQ(Controller().remainSteps, 20);

  // The second is too soon after the first.
  Tap({-2, -2});
  Tap({-2, -2});
  EXPECT_EQ(Controller().remainSteps, 19);
  // Green was up after the swap, so the one shot that counted brings Red back.
  EXPECT_EQ(Cannon().CurBallType(), BallType::Red);
  driver.RunSeconds(0.3f);
  Tap({-2, -2});
  EXPECT_EQ(Controller().remainSteps, 18);
}

// A player aims at a ball, so the line that was paid for shows from a press there; not on the emitter.
TEST_F(EmitterTest, TheLineShowsFromAPressOnABall) {
  UserPropData::Get().IsUseLineOfSight = true;
  Start("RGBY", "RG");
  const auto press = [this](Vec3 point) {
    driver.GetEngine().Post(
        {.kind = InputEvent::Kind::PointerDown, .position = Camera::Main().WorldToScreen(point)});
    driver.RunFrames(1);
    // Read while the pointer is still down, since the line is gone after the release.
    const bool isShown = Driver::FindComponent("LineOfSight") != nullptr;
    driver.GetEngine().Post(
        {.kind = InputEvent::Kind::PointerUp, .position = Camera::Main().WorldToScreen(point)});
    driver.RunFrames(1);
    return isShown;
  };
  EXPECT_TRUE(press(Ball(2).Node().Position()));
  EXPECT_FALSE(Driver::FindComponent("LineOfSight"));
  EXPECT_FALSE(press(Cannon().Node().Position()));
}

TEST_F(EmitterTest, HoldsOnlyColoursThatAreOnTheBoard) {
  level.makeUp.PathBallInfo = {{BallType::Green, 0}, {BallType::Blue, 0}};
  Start("VRRV", "RR");
  ShootBehind(1);
  driver.RunSeconds(1);
  ASSERT_EQ(Chain(), "VV");
  // With the reds cleared, even the R loaded second must have given way to a colour from
  // PathBallInfo.
  for (int shot = 0; shot < 6; ++shot) {
    EXPECT_THAT(Cannon().CurBallType(), testing::AnyOf(BallType::Green, BallType::Blue));
    ShootAway();
    driver.RunSeconds(0.4f);
  }
}

TEST_F(EmitterTest, PatrolsItsRailAndLeavesNoLineBehind) {
  level.map->EmitterType = EmitterType::Moving;
  for (const float x : {-1, 1, 2})
    level.map->MovingPosPoints.push_back(SplinePoint::Vector3::From({x, 0, 0}));
  Start("RGBY", "R");
  // The limits lie short of the points at 1 and -1, as a sampled position need not fall exactly on
  // them.
  driver.RunUntil([] { return Cannon().Node().Position().x > 0.85f; }, "the far end");
  driver.RunUntil([] { return Cannon().Node().Position().x < -0.85f; }, "the way back");
  Controller().DestroyGame();
  EXPECT_EQ(Controller().Node().FindDescendant("Line0"), nullptr);
}

}  // namespace
}  // namespace orvane

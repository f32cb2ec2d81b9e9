/*
 * Drives the battle's screens by their controls and compares what they show with the controller
 * and the saved data. Goal tests stop while cleared balls are still flying, to see what a restart
 * or a pause does to them. Prop tests follow a tap from the button to the stock, the coins and the
 * effect. Double taps run through many of them, because a second quick tap must neither repeat the
 * action nor fall through to the board as a shot, which the remaining steps would reveal.
 */
#include "battle/emitter/Emitter.h"
#include "battleui/LevelScreensTest.h"
#include "battleui/goals/CollectBall.h"
#include "battleui/pause/BuyPropForm.h"
#include "config/GlobalDataTable.h"
#include "framework/resource/EnumToResUtil.h"
#include "framework/values/StringUtil.h"
#include "host/core/Time.h"
#include "playerdata/records/LocalSettingData.h"

namespace orvane {
namespace {

using StringUtil::DigitToString;

class BattleFormTest : public LevelScreensTest {
 protected:
  void StartWithProps() {
    UnlockProps();
    Start("RGBYRGBYRGBY", "RGB");
  }

  // Returns with three red balls on their way to the goal.
  void ClearRedsForGoal(int wanted) {
    level.row.LevelType = LevelType::ClearSpecificFixed;
    level.row.ClearBalls = {{BallType::Red, wanted}};
    level.makeUp.PathBallInfo = {{BallType::Blue, 5}, {BallType::Green, 5}};
    // The shot joins the two reds at the front, so three are cleared whatever number is wanted.
    Start("RRGBGB", "RG");
    ShootBehind(0);
    driver.RunUntil([] { return Driver::FindComponent("CollectBall"); }, "a goal flight");
  }

  // What the level still asks for. It falls as the flights land, not when the balls are cleared.
  static int RedsWanted() { return Controller().remianAimBallDic.At(BallType::Red); }
};

TEST_F(BattleFormTest, BallsCountWhenTheyReachTheirGoal) {
  ClearRedsForGoal(5);
  // The step is spent at once while the goal still stands at 5; after the landing it is 5 - 3 = 2.
  EXPECT_EQ(TextOf("BattleForm.stepsPlate.stepsText"), DigitToString(19));
  EXPECT_EQ(RedsWanted(), 5);
  driver.RunSeconds(1.5f);
  EXPECT_EQ(RedsWanted(), 2);
  EXPECT_EQ(TextOf("AimBall.scoreText"), DigitToString(2));
}

TEST_F(BattleFormTest, AFlightDoesNotReachTheNextLevel) {
  ClearRedsForGoal(3);
  Controller().ReStartGame();
  RunUntilState(GameState::Normal);
  // Longer than the 1.5 seconds in which such flights land above, so a surviving one would have
  // lowered the new goal.
  driver.RunSeconds(2);
  EXPECT_EQ(RedsWanted(), 3);
  EXPECT_FALSE(Driver::FindComponent("CollectBall"));
}

TEST_F(BattleFormTest, TheLastGoalLandingBehindThePauseFormPassesTheLevel) {
  ClearRedsForGoal(2);
  // Three balls are in flight for a goal of two. They go on landing behind the pause form, and the
  // pass then closes it.
  driver.Run("tap BattleForm.pauseBtn\nuntil PauseForm\nuntil PassForm");
  EXPECT_EQ(driver.Run("forms"), "forms: PassForm\n");
}

TEST_F(BattleFormTest, ATimedLevelShowsItsBar) {
  level.row.LevelType = LevelType::TimePersist;
  level.row.PersistTime = 90.7f;
  level.makeUp.PathBallInfo = {{BallType::Blue, 5}, {BallType::Green, 5}};
  Start("RGB", "R");
  EXPECT_FALSE(IsShown("BattleForm.goalPlate"));
  // The marks drop the fraction: a quarter of 90.7 is 22.675 and shows as 22, and the whole shows
  // as 90.
  EXPECT_EQ(TextOf("TimePlate.timeTexts[0]"), "22s");
  EXPECT_EQ(TextOf("TimePlate.timeTexts[3]"), "90s");
  driver.RunSeconds(9);
  // 9 of 90.7 seconds make about 0.099.
  EXPECT_NEAR(driver.Find("TimePlate.progressImage").Get<Image>()->FillAmount(), 0.1f, 0.005f);
}

TEST_F(BattleFormTest, EachPropCostsOneHoweverFastItIsTapped) {
  StartWithProps();
  for (const auto& [button, prop] : {std::pair{"iceBtn", PropType::Ice},
                                     {"laserBtn", PropType::Laser},
                                     {"meteoriteBtn", PropType::Meteorite}}) {
    // The draw, its odds and the tutorials name the prop as the battle does.
    EXPECT_EQ(TextOf(fmt::format("BattleForm.{}/Label", button)), EnumToResUtil::GetPropName(prop));
    // Stock for three uses, so a second tap that got through would leave 1 instead of 2.
    Data::SetPropCountByType(prop, 3);
    DoubleTap(fmt::format("BattleForm.{}", button));
    EXPECT_EQ(Data::GetPropCountByType(prop), 2) << button;
  }
  EXPECT_TRUE(Controller().GetEmitter()->IsLaser());
  EXPECT_EQ(Controller().remainSteps, 20) << "a tap on a dimmed button must not shoot";
}

TEST_F(BattleFormTest, LockedAndRefusedPropsCostNothing) {
  // Three refusals in turn: the prop is locked, the balls are still entering, and a bomb is
  // already armed. In each the stock must stay at 1.
  LockProps();
  Start("RGBY", "R");
  Data::SetIcePropCount(1);
  driver.Run("tap BattleForm.iceBtn");
  EXPECT_EQ(Data::IcePropCount(), 1);

  UnlockProps();
  Controller().ReStartGame();
  // Caught while the balls still roll in, as the button can be reached before the battle accepts
  // props.
  RunUntilState(GameState::InitBallEnter);
  driver.Run("until BattleForm\ntap BattleForm.iceBtn");
  EXPECT_EQ(Data::IcePropCount(), 1);

  RunUntilState(GameState::Normal);
  Data::SetLaserPropCount(1);
  Controller().GetEmitter()->BombPre();
  driver.Run("run 0.6\ntap BattleForm.laserBtn\nuntil TipsForm");
  EXPECT_EQ(Data::LaserPropCount(), 1);
}

TEST_F(BattleFormTest, APropOutOfStockIsBoughtWhileTheBattleWaits) {
  StartWithProps();
  EXPECT_TRUE(IsShown("BattleForm.iceBtn.amountObj") && IsShown("BattleForm.iceBtn.buyIconObj"));
  EXPECT_EQ(TextOf("BattleForm.iceBtn.amountText"), DigitToString(0));
  const int price = BuyPropForm::GetPropPrice(PropType::Ice);
  // Coins for two purchases, so that a double charge would show in the balance instead of failing
  // for lack of money.
  Data::SetUserCoin(2 * price);
  driver.Run("tap BattleForm.iceBtn");
  Await("BuyPropForm");
  EXPECT_EQ(Controller().State(), GameState::Pause);

  DoubleTap("BuyPropForm.leftBtn");
  driver.Run("gone BuyPropForm");
  EXPECT_EQ(Data::UserCoin(), price);
  EXPECT_EQ(Data::IcePropCount(), 1);
  EXPECT_EQ(TextOf("BattleForm.iceBtn.amountText"), DigitToString(1));
  EXPECT_FALSE(IsShown("BattleForm.iceBtn.buyIconObj"));
  EXPECT_EQ(Controller().State(), GameState::Normal);

  driver.Run("tap BattleForm.laserBtn");
  Await("BuyPropForm");
  DoubleTap("BuyPropForm.rightBtn");
  driver.Run("gone BuyPropForm");
  // The right button gives the prop without taking coins, and once only though it is tapped twice.
  EXPECT_EQ(Data::UserCoin(), price);
  EXPECT_EQ(Data::LaserPropCount(), 1);
  EXPECT_EQ(Controller().remainSteps, 20);
}

TEST_F(BattleFormTest, ThePauseFormHoldsTheBattleAndItsTouches) {
  Start("RGBY", "R");
  DoubleTap("BattleForm.pauseBtn");
  Await("PauseForm");
  // The first tap lands on the bare screen beside the form; the step count at the end shows that
  // it did not shoot.
  driver.Run("tap 360 200\ntap PauseForm.musicBtn\ntap PauseForm.exitBtn");
  EXPECT_EQ(UserDataManager::LocalData<LocalSettingData>().MusicState(), CheckedState::Off);
  Await("ExitBattleForm");
  driver.Run("tap ExitBattleForm.rightBtn\ngone ExitBattleForm");
  // Declining to leave returns to the pause, not to the battle.
  EXPECT_EQ(Controller().State(), GameState::Pause);

  DoubleTap("PauseForm.stopPauseBtn");
  driver.Run("gone PauseForm");
  // The second tap comes as the form closes and must not reach the board.
  EXPECT_EQ(Controller().State(), GameState::Normal);
  EXPECT_EQ(Controller().remainSteps, 20);
}

// As a phone suspends a game in the background, a minimised window plays no part of the level unattended.
TEST_F(BattleFormTest, AMinimisedWindowStopsTheClockAndComesBackPaused) {
  level.row.LevelType = LevelType::TimePersist;
  level.row.PersistTime = 60;
  level.row.ForwardSpeed = 0.5f;
  Start("RGBY", "R");
  const double now = Time::Now();
  const float front = Ball(0).Pos;
  driver.GetEngine().SetSuspended(true);
  // Longer than the whole level of 60 seconds, so a clock that ran on would have ended it.
  driver.RunSeconds(90);
  // Compared exactly, because a suspended engine must not advance the clock by even one step.
  EXPECT_EQ(Time::Now(), now);
  EXPECT_EQ(Ball(0).Pos, front);

  driver.GetEngine().SetSuspended(false);
  Await("PauseForm");
  EXPECT_EQ(Controller().State(), GameState::Pause);
  // The chain has not moved between the return and the pause form either.
  EXPECT_EQ(Ball(0).Pos, front);
  DoubleTap("PauseForm.stopPauseBtn");
  driver.Run("gone PauseForm");
  EXPECT_EQ(Controller().State(), GameState::Normal);
}

}  // namespace
}  // namespace orvane

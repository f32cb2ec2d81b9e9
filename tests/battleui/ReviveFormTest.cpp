/*
 * Loses levels again and again to check the revive offer: what it costs, what it grants and how
 * many presses turn it down. ReviveWith accepts and returns once play is normal, so a test can
 * lose again at once, while PressesToGiveUp goes the other way, to StartGameForm. The used free
 * revive and the count of times shown live in LocalReviveData, which the tests also write to start
 * from a chosen point.
 */
#include "battle/emitter/Emitter.h"
#include "battleui/LevelScreensTest.h"
#include "framework/values/StringUtil.h"
#include "playerdata/records/LocalReviveData.h"

namespace orvane {
namespace {

class ReviveFormTest : public LevelScreensTest {
 protected:
  static LocalReviveData& Record() { return UserDataManager::LocalData<LocalReviveData>(); }

  void ReviveWith(std::string_view button) {
    DoubleTap(fmt::format("ReviveForm.{}", button));
    driver.Run("gone ReviveForm");
    RunUntilState(GameState::Normal);
  }

  int PressesToGiveUp() {
    int presses = 0;
    // The limit of 10 keeps a form that will not close from hanging the test; the count then fails
    // the comparison.
    for (; !IsOpen("StartGameForm") && presses < 10; ++presses)
      driver.Run("tap ReviveForm.closeBtn\nrun 0.5");
    return presses;
  }
};

TEST_F(ReviveFormTest, TheFirstIsFreeAndLaterOnesCostMoreAndBringProps) {
  UnlockProps();
  Start("RGBYRGBY", "RGB");
  const Emitter& emitter = *Controller().GetEmitter();
  // Exactly three coin revives' worth, so a wrong or doubled charge shows at once: 7400, 5600,
  // 2800, 0.
  Data::SetUserCoin(1800 + 2800 + 2800);

  Lose();
  EXPECT_FALSE(IsShown("ReviveForm.coinReviveBtn"));
  ReviveWith("freeReviveBtn");
  EXPECT_TRUE(Record().IsUsedFreeRevive());
  EXPECT_EQ(Controller().remainSteps, 25);

  Lose();
  EXPECT_TRUE(IsShown("ReviveForm.first.plate2"));
  ReviveWith("coinReviveBtn");
  EXPECT_EQ(Data::UserCoin(), 2800 + 2800);
  // No shot was made since the 25 above, so this revive added 10.
  EXPECT_EQ(Controller().remainSteps, 35);
  EXPECT_EQ(emitter.CurBallType(), BallType::Bomb);
  // Gets the bomb out of the emitter before the next revive brings its laser.
  ShootAway();

  Lose();
  ReviveWith("coinReviveBtn");
  EXPECT_EQ(Data::UserCoin(), 2800);
  EXPECT_TRUE(emitter.IsLaser());

  Lose();
  EXPECT_TRUE(IsShown("ReviveForm.first.plate1"));
  ReviveWith("coinReviveBtn");
  EXPECT_EQ(Data::UserCoin(), 0);
}

// The counter shows what is granted as the offer closes, not once the chain has rolled back, nor after the
// next shot.
TEST_F(ReviveFormTest, TheShotsCounterShowsTheRevivesShotsAtOnce) {
  Start("RGBYRGBY", "RGB");
  ShootAway();
  driver.RunSeconds(1);
  // Near the hole, so that the chain has far to roll back.
  const float shift = Ball(0).PathLength() - 1 - Ball(0).Pos;
  // An equal shift keeps the gaps between the balls. On a path of 100 with ball 0 at 30, the shift
  // is 69 and the ball lands at 99.
  for (BallBase& ball : Controller().GetBoard().Tracks().front()->allBalls) ball.Pos += shift;
  Lose();
  DoubleTap("ReviveForm.freeReviveBtn");
  driver.Run("gone ReviveForm");
  EXPECT_EQ(Controller().State(), GameState::Revive);
  EXPECT_EQ(TextOf("BattleForm.stepsPlate.stepsText"), StringUtil::DigitToString(Controller().remainSteps));
  // One less than after the free revive in the test above, for the one shot made before losing.
  EXPECT_EQ(Controller().remainSteps, 24);
  RunUntilState(GameState::Normal);
  EXPECT_EQ(TextOf("BattleForm.stepsPlate.stepsText"), StringUtil::DigitToString(24));
}

TEST_F(ReviveFormTest, TooFewCoinsLeaveTheOfferAndAnAdvertIsTheLastResort) {
  Record().SetIsUsedFreeRevive(true);
  Data::SetUserCoin(799);
  Start("RGBYRGBY", "R");
  Controller().CollectTaskBallCount = 4;
  Lose();
  driver.Run("tap ReviveForm.coinReviveBtn\nuntil ShopForm");
  EXPECT_EQ(Data::UserCoin(), 799);
  EXPECT_EQ(Controller().State(), GameState::GameOver);
  GameEntry::UI().CloseUIForm("ShopForm");

  // With balls collected, each press turns to another plate. The advert button is hidden before
  // all three presses and can be tapped after the last.
  for (int plate = 0; plate < 3; ++plate) {
    EXPECT_FALSE(IsShown("ReviveForm.adReviveBtn"));
    driver.Run("tap ReviveForm.closeBtn\nrun 0.5");
  }
  ReviveWith("adReviveBtn");
  EXPECT_EQ(Data::UserCoin(), 799);
}

TEST_F(ReviveFormTest, GivingUpFirstShowsWhatWouldBeLost) {
  struct Case {
    int collected, timesShown, presses, timesShownAfter;
  };
  Start("RGBYRGBY", "R");
  // Nothing collected takes one press and leaves the count alone. With 3 collected, a count of 4
  // takes four presses and becomes 5, while a count of 5 takes three and stays.
  for (const Case& c : {Case{0, 0, 1, 0}, Case{3, 4, 4, 5}, Case{3, 5, 3, 5}}) {
    RunUntilState(GameState::Normal);
    Controller().CollectTaskBallCount = c.collected;
    Record().SetReviveTimes(c.timesShown);
    Lose();
    EXPECT_EQ(PressesToGiveUp(), c.presses);
    EXPECT_EQ(Record().ReviveTimes(), c.timesShownAfter);
    // Starts the level anew, so that the next case has one to lose.
    driver.Run("tap StartGameForm.startBtn\ngone StartGameForm");
  }
}

}  // namespace
}  // namespace orvane

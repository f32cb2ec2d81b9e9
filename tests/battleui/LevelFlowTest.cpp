/*
 * Plays levels through the forms around them: losing and retrying, running out of energy, passing,
 * and leaving. The tests start a small level, write the energy record directly, go on through
 * scripted taps, and then compare the records and the open forms. Several of the taps that spend
 * or pay are doubled, since a repeat must not count twice.
 */
#include "battle/UserPropData.h"
#include "battleui/LevelScreensTest.h"
#include "config/GlobalDataTable.h"
#include "playerdata/records/LocalEnergyData.h"

namespace orvane {
namespace {

class LevelFlowTest : public LevelScreensTest {
 protected:
  static LocalEnergyData& Energy() { return UserDataManager::LocalData<LocalEnergyData>(); }

  // One tap on the offer's close button has to lead to StartGameForm, as these levels have
  // collected nothing.
  void GiveUp() {
    Lose();
    driver.Run("tap ReviveForm.closeBtn");
    Await("StartGameForm");
  }
};

TEST_F(LevelFlowTest, ARetryTakesOneEnergyAndTheChosenProps) {
  UnlockProps();
  Data::SetBombPropCount(2);
  Data::SetLineOfSightPropCount(2);
  Start("RGBY", "R");
  Energy().SetEnergyCount(3);
  GiveUp();
  EXPECT_TRUE(IsShown("StartGameForm.againTextObject"));

  driver.Run("tap StartGameForm.propItemList[0]");
  // The second tap takes the choice back, so this prop stays at 2 while the bomb goes from 2 to 1.
  DoubleTap("StartGameForm.propItemList[1]");
  DoubleTap("StartGameForm.startBtn");
  RunUntilState(GameState::Normal);
  EXPECT_EQ(Energy().EnergyCount(), 2);
  EXPECT_EQ(Data::BombPropCount(), 1);
  EXPECT_EQ(Data::LineOfSightPropCount(), 2);
  EXPECT_TRUE(UserPropData::Get().IsUseBomb);
  EXPECT_FALSE(UserPropData::Get().IsUseLineOfSight);
  EXPECT_EQ(driver.Run("forms"), "forms: BattleForm\n");
}

TEST_F(LevelFlowTest, WithoutEnergyNothingStartsUnlessItIsUnlimited) {
  Start("RGBY", "R");
  Energy().SetEnergyCount(0);
  GiveUp();
  driver.Run("tap StartGameForm.startBtn\nuntil BuyEnergyForm");
  EXPECT_EQ(Controller().State(), GameState::GameOver);

  GameEntry::UI().CloseUIForm("BuyEnergyForm");
  EXPECT_TRUE(IsShown("StartGameForm.costObj"));
  Energy().ExtendUnLimitEnergy(10);
  driver.RunSeconds(0.1f);
  EXPECT_FALSE(IsShown("StartGameForm.costObj"));
  driver.Run("tap StartGameForm.startBtn");
  RunUntilState(GameState::Normal);
  EXPECT_FALSE(UserPropData::Get().IsNeedAddEnergy);
}

TEST_F(LevelFlowTest, APassSweepsTheTrackRefundsTheEnergyAndPaysOnce) {
  level.row.LevelDifficulty = DifficultyLevel::SuperDifficult;
  const_cast<std::vector<LevelAwardBaseData>&>(GlobalDataTable::Numbers().PassLevelBaseAward) = {
      {PropType::Coin, 50, 20}};
  Start("RGBYRGBY", "R");
  Energy().SetEnergyCount(1);
  // Marks the energy as one to give back: passing lifts it from 1 to 2, while leaving the level
  // with the same flag set keeps it at 1.
  UserPropData::Get().IsNeedAddEnergy = true;
  const int64_t coins = Data::UserCoin();

  Controller().Pass();
  driver.Run("until LevelEndForm\nuntil PassForm");
  // Checked before the form has come to rest, so the sweep and the refund must be done by the time
  // it appears.
  EXPECT_EQ(Chain(), "");
  EXPECT_EQ(Energy().EnergyCount(), 2);

  Await("PassForm");
  DoubleTap("PassForm.adGetBtn");
  driver.Run("until LobbyForm\nrun 5");
  EXPECT_EQ(Data::UserCoin(), coins + 180);
}

TEST_F(LevelFlowTest, LeavingForfeitsTheEnergy) {
  Start("RGBY", "R");
  Energy().SetEnergyCount(1);
  UserPropData::Get().IsNeedAddEnergy = true;
  driver.Run("tap BattleForm.pauseBtn");
  Await("PauseForm");
  driver.Run("tap PauseForm.exitBtn");
  Await("ExitBattleForm");
  DoubleTap("ExitBattleForm.leftBtn");
  Await("LobbyForm");
  EXPECT_EQ(Energy().EnergyCount(), 1);
  for (const char* form : {"BattleForm", "PauseForm", "ExitBattleForm"}) EXPECT_FALSE(IsOpen(form)) << form;
}

}  // namespace
}  // namespace orvane

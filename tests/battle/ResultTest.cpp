/*
 * Checks when a level is won or lost and what follows: the sweep, the revive, the saved progress
 * and the refund for a level that cannot be built. Most tests set a tight limit of steps or time,
 * bring the battle to the edge of it and then look at the state. The timing of flights and pauses
 * is the point, so the delays and distances are part of the cases.
 */
#include "battle/UserPropData.h"
#include "battle/emitter/Emitter.h"
#include "drive/StartLevel.h"
#include "playerdata/UserDataManager.h"
#include "playerdata/records/LocalEnergyData.h"
#include "support/BattleTest.h"

namespace orvane {
namespace {

using ResultTest = BattleTest;

TEST_F(ResultTest, TheLastShotWinsThoughAnEarlierOneMissesMeanwhile) {
  level.row.Steps = 2;
  Start("RR", "RR");
  const int levelBefore = UserDataManager::Data::UserCurLevel();
  ShootAway();
  // The frames and the distance of 13 below are matched, so that the first shot misses while the
  // last is still flying. With no steps left, that miss must not lose the level.
  driver.RunFrames(19);
  Controller().GetEmitter()->Node().SetPosition(Ball(0).Node().Position() - Vec3(0, 13, 0));
  Controller().GetEmitter()->Shoot(Ball(0).Node().Position());
  driver.RunSeconds(2);
  EXPECT_EQ(Controller().State(), GameState::Pass);
  EXPECT_EQ(UserDataManager::Data::UserCurLevel(), levelBefore + 1);
}

TEST_F(ResultTest, GoalsAreCountedWhenTheirFlightLands) {
  level.row.LevelType = LevelType::ClearSpecificFixed;
  // The single shot spends the last step while the goals are still in flight, so the level has to
  // wait for them before it judges.
  level.row.Steps = 1;
  level.row.ClearBalls = {{BallType::Red, 2}, {BallType::Diamond, 1}};
  Start("GrRRBGB", "R");
  ShootBehind(2);
  driver.RunSeconds(3);
  EXPECT_EQ(Controller().State(), GameState::Pass);
}

TEST_F(ResultTest, TheSweepAfterAPassTakesABallAStepAndLeavesStones) {
  level.row.LevelType = LevelType::ClearSpecificFixed;
  level.row.ClearBalls = {{BallType::Red, 2}};
  Start("GBYG#BYRRGB", "R");
  ShootBehind(7);
  RunUntilState(GameState::Pass);
  const GamePathManager& track = *Controller().GetBoard().Tracks().front();
  ASSERT_EQ(Chain(), "GBYG#BYGB");
  Controller().ClearAllBallTask();
  // The sweep takes its first ball at once, so 9 balls are already 8 before any frame runs. Each
  // frame then takes one more, until only the stone is left.
  for (int left = 8; left > 1; --left) {
    ASSERT_EQ(track.allBalls.Count(), left);
    driver.RunFrames(1);
  }
  EXPECT_EQ(Chain(), "#");
}

TEST_F(ResultTest, SpentShotsLoseTheLevelAndRevivesGiveMore) {
  level.row.Steps = 1;
  Start("RGB", "R");
  ShootAway();
  RunUntilState(GameState::GameOver);
  // The 5 steps of the first revive are not spent, and after the second the count reads 15.
  for (const auto& [times, steps] : {std::pair(1, 5), std::pair(2, 15)}) {
    Controller().ReviveTimes = times;
    Controller().Revive();
    EXPECT_EQ(Controller().remainSteps, steps);
  }
}

TEST_F(ResultTest, ABallInTheHoleLosesAndAReviveRollsBackEvenAcrossAPause) {
  level.row.ForwardSpeed = 2;
  Start("RGBY", "R");
  driver.RunUntil([] { return Controller().IsFinalDeceleration(); }, "the alert");
  RunUntilState(GameState::GameOver);
  // A pause must return to the state it interrupted, here GameOver and below Revive, where the
  // rollback still has to finish.
  Controller().Pause();
  Controller().StopPause();
  ASSERT_EQ(Controller().State(), GameState::GameOver);

  Controller().Revive();
  Controller().Pause();
  driver.RunSeconds(1);
  Controller().StopPause();
  ASSERT_EQ(Controller().State(), GameState::Revive);
  RunUntilState(GameState::Normal);
  // The rollback ends with the first ball at half the path.
  EXPECT_NEAR(Ball(0).Pos, Ball(0).PathLength() / 2, 0.2);
}

TEST_F(ResultTest, TheLevelClockStandsStillInAPause) {
  level.row.LevelType = LevelType::TimePersist;
  level.row.PersistTime = 2;
  Start("RGBYRGBY", "R");
  Controller().Pause();
  driver.RunSeconds(3);
  Controller().StopPause();
  // The 3 paused seconds do not count: 1.8 played seconds are short of the limit of 2, and 0.3
  // more make 2.1.
  driver.RunSeconds(1.8f);
  EXPECT_EQ(Controller().State(), GameState::Normal);
  driver.RunSeconds(0.3f);
  EXPECT_EQ(Controller().State(), GameState::Pass);
}

// The parameter is a function that spoils one thing in an otherwise playable level.
class BrokenLevelTest : public BattleTest, public testing::WithParamInterface<void (*)(CustomLevel&)> {};

TEST_P(BrokenLevelTest, GivesBackItsPriceAndReturnsToTheLobby) {
  LoadSave(driver);
  auto& energy = UserDataManager::LocalData<LocalEnergyData>();
  energy.SetEnergyCount(1);
  const int bombs = UserDataManager::Data::BombPropCount();
  // Assigning the whole struct also resets the flags that are not named here.
  UserPropData::Get() = {.IsUseBomb = true, .IsNeedAddEnergy = true};
  level.makeUp.StartFixedBalls = {BallType::Red};
  GetParam()(level);
  level.Start(driver);
  driver.Run("until LobbyForm\nuntil TipsForm");
  EXPECT_THAT(driver.Log(), testing::Contains(testing::HasSubstr("cannot be built")));
  // The energy rises from 1 to 2 and the bomb comes back, since the player got no battle for them.
  EXPECT_EQ(energy.EnergyCount(), 2);
  EXPECT_EQ(UserDataManager::Data::BombPropCount(), bombs + 1);
}

// The unary plus turns each lambda into a plain function pointer, which is the parameter type.
INSTANTIATE_TEST_SUITE_P(Faults, BrokenLevelTest,
                         testing::Values(
                             +[](CustomLevel& level) { level.row.MapName = -1; },
                             +[](CustomLevel& level) { level.row.Steps.reset(); },
                             +[](CustomLevel& level) { level.makeUp.PathBallCombo = {{2, 1}}; },
                             +[](CustomLevel& level) { level.map->Paths.clear(); },
                             +[](CustomLevel& level) { level.map->Paths[0].Path[0][1]->position->x = NAN; },
                             +[](CustomLevel& level) { level.map->EmitterType = EmitterType::ChangePos; }));

}  // namespace
}  // namespace orvane

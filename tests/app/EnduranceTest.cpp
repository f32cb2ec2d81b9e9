#include <gmock/gmock.h>

#include "allocations/AllocationCount.h"
#include "drive/bot/CampaignPlayer.h"
#include "framework/GameEntry.h"
#include "host/tasks/TaskState.h"
#include "host/tween/Tweener.h"
#include "playerdata/UserDataManager.h"
#include "support/ErrorLines.h"

namespace orvane {
namespace {

struct Census {
  size_t objects;
  size_t tasks;
  size_t tweens;
  size_t bytes;
};

// Plays one level again and again through the real screens, and counts before the next, when the pools are
// gone.
Census PlayBattles(Driver& driver, CampaignPlayer& player, int battles) {
  // One without goal flights, whose pool grows with every record clear.
  constexpr int kLevel = 2;
  const int last = player.Battles() + battles;
  player.PlayUntil([&] {
    driver.ClearLog();
    if (UserDataManager::IsLoaded() && UserDataManager::Data::UserCurLevel() > kLevel)
      UserDataManager::Data::SetUserCurLevel(kLevel);
    return player.Battles() >= last && GameEntry::UI().IsFormOpen("LobbyForm") &&
           GameEntry::UI().IsFormOpen("StartGameForm");
  });
  driver.RunSeconds(10);
  return {Object::LiveCount(), TaskState::RunningCount(), Tweener::Get().Count(), HeapBytes()};
}

TEST(EnduranceTest, AHundredBattlesLeaveNothingBehind) {
  Driver driver({});
  driver.Run("until LoadingForm\nrun 0.5");
  CampaignPlayer player(driver);
  // By then every form and pool of this round has been made.
  const Census early = PlayBattles(driver, player, 50);
  const Census late = PlayBattles(driver, player, 50);
  EXPECT_LE(late.objects, early.objects);
  EXPECT_LE(late.tasks, early.tasks);
  EXPECT_LE(late.tweens, early.tweens);
  EXPECT_LE(late.bytes, early.bytes + early.bytes / 100);
}

TEST(EnduranceTest, AMonkeyMeetsNoError) {
  Driver driver({.seed = 11});
  driver.Run("until LoadingForm\nrun 0.5\ntap LoadingForm.agreeBtn\ntap LoadingForm.startButton\nmonkey 900");
  EXPECT_THAT(ErrorLines(driver), testing::IsEmpty());
}

}  // namespace
}  // namespace orvane

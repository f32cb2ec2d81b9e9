/*
 * Lets the bot play the whole campaign from a new start, then checks the progress, coins and tasks
 * it ended with and that no error was logged.
 */
#include <gmock/gmock.h>

#include "config/GlobalDataTable.h"
#include "drive/StartLevel.h"
#include "drive/bot/CampaignPlayer.h"
#include "framework/GameEntry.h"
#include "playerdata/UserDataManager.h"
#include "playerdata/records/LocalCollectTaskData.h"
#include "support/ErrorLines.h"

namespace orvane {
namespace {

TEST(PlaythroughTest, APlayerWhoNeverPaysGetsFromConsentToTheLastLevel) {
  Driver driver({});
  driver.Run("until LoadingForm\nrun 0.5");
  CampaignPlayer player(driver);
  int tasksReached = 0;
  player.PlayUntil([&tasksReached] {
    // The condition is also asked before the save is loaded, hence the guard. The highest task
    // level seen is kept.
    if (UserDataManager::IsLoaded())
      tasksReached = std::max(tasksReached, UserDataManager::LocalData<LocalCollectTaskData>().CurLevel());
    return GameEntry::UI().IsFormOpen("AllLevelCompleteForm");
  });

  const int levels = GlobalDataTable::Tables()->TbLevelsData->Count();
  EXPECT_EQ(UserDataManager::Data::UserCurLevel(), levels - 1);
  EXPECT_GE(player.Battles(), levels);
  // With 30 levels the coin check below would ask for 600 * 30 / 3 = 6000.
  EXPECT_GE(tasksReached, 3);
  // Enough for the dearest prop every third level.
  EXPECT_GE(UserDataManager::Data::UserCoin(), 600 * levels / 3);
  EXPECT_THAT(ErrorLines(driver), testing::IsEmpty());
}

}  // namespace
}  // namespace orvane

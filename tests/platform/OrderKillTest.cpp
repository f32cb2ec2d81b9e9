/*
 * Pushes the same purchase order at game starts and kills the process ahead of one save-file
 * replacement after another, to show that the player gets the coins once. An undisturbed run
 * counts the replacements, which gives the number of kill points. For each point a fresh folder is
 * then started twice: the first start is cut short there, and the second has to end with one
 * delivery.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "config/GlobalDataTable.h"
#include "drive/Driver.h"
#include "drive/ScratchFolder.h"
#include "host/device/SaveFolder.h"
#include "playerdata/UserDataManager.h"
#include "support/KillLoop.h"

namespace orvane {
namespace {

constexpr char kProduct[] = "com.orvane.coin_6";

// A start on which the platform pushes the same purchase record, which waits for the save. Gives how often
// the order has been delivered to this new player.
std::int64_t StartWithTheOrderPushed(const std::string& saves) {
  Driver driver({.saves = saves, .channel = "android"});
  driver.Run("until LoadingForm\nrun 0.5");
  driver.Run(fmt::format(R"(answer MakeUpHM {{"purchaseOrderId": "order-1", "productId": "{}"}})", kProduct));
  const Task<> load = UserDataManager::LoadPlayerData();
  driver.RunUntil([&] { return load.IsDone(); }, "the save");
  driver.RunFrames(3);
  const std::int64_t gained =
      UserDataManager::Data::UserCoin() - GlobalDataTable::Numbers().UserInitCoinAmount;
  const int amount = GlobalDataTable::Tables()
                         ->TbShopCoinData->FindFirst(&ShopCoinData::Commodity, std::string(kProduct))
                         ->CoinAmount;
  // Without this check the division below would round a partly credited order down and hide it.
  EXPECT_EQ(gained % amount, 0);
  return gained / amount;
}

TEST(OrderKillTest, AnOrderCutShortAtAnyFileIsDeliveredOnceAtTheNextStart) {
  const ScratchFolder whole;
  const int before = SaveFolder::Replacements();
  EXPECT_EQ(StartWithTheOrderPushed(whole.path), 1);
  const int replacements = SaveFolder::Replacements() - before;
  EXPECT_EQ(StartWithTheOrderPushed(whole.path), 1);
  // With fewer than two replacements the loop would have no point between two writes, where the
  // save could be half done.
  ASSERT_GT(replacements, 1);

  for (int number = 1; number <= replacements; ++number) {
    SCOPED_TRACE(fmt::format("killed before replacement {} of {}", number, replacements));
    const ScratchFolder saves;
    ASSERT_EQ(RunKilled([&] {
                SaveFolder::ExitBeforeReplacement(number);
                StartWithTheOrderPushed(saves.path);
              }),
              SaveFolder::kKilledExitCode);
    EXPECT_EQ(StartWithTheOrderPushed(saves.path), 1);
  }
}

}  // namespace
}  // namespace orvane

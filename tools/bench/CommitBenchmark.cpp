#include <fmt/core.h>

#include "bench/Benchmark.h"
#include "drive/Driver.h"
#include "host/device/SaveFolder.h"
#include "platform/payment/DeliveredOrders.h"
#include "playerdata/UserDataManager.h"
#include "playerdata/records/AllRecords.h"

namespace orvane {
namespace {

constexpr int kRounds = 200;

// The commit at the end of a frame in which a tap spent coins and energy: the save and one record change.
const Benchmark kCommit("commit_ms", [] {
  Driver driver({});
  driver.Run("until LoadingForm\nrun 0.5");
  Task<> load = UserDataManager::LoadPlayerData();
  driver.RunUntil([&] { return load.IsDone(); }, "the save");
  driver.RunFrames(2);
  auto& energy = UserDataManager::LocalData<LocalEnergyData>();
  int round = 0;
  return 1000 * Benchmark::Percentile(
                    [&] {
                      ++round;
                      UserDataManager::Data::SetUserCoin(1000 + round);
                      energy.SetEnergyCount(1 + round % 2);
                      SaveFolder::Get().Commit();
                    },
                    kRounds, 0.5);
});

// The commit of one more delivered order when 10,000 are already kept, the ledger's write included.
const Benchmark kOrderCommit("order_commit_ms", [] {
  Driver driver({});
  driver.Run("until LoadingForm\nrun 0.5");
  Task<> load = UserDataManager::LoadPlayerData();
  driver.RunUntil([&] { return load.IsDone(); }, "the save");
  for (int order = 0; order < 10'000; ++order) DeliveredOrders::Add(fmt::format("order {}", order));
  SaveFolder::Get().Commit();
  int round = 0;
  return 1000 * Benchmark::Percentile(
                    [&] {
                      DeliveredOrders::Add(fmt::format("new order {}", ++round));
                      SaveFolder::Get().Commit();
                    },
                    kRounds, 0.5);
});

}  // namespace
}  // namespace orvane

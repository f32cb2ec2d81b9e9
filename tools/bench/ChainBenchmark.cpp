#include "bench/Benchmark.h"
#include "config/GlobalDataTable.h"
#include "drive/StartLevel.h"
#include "drive/bot/BotRun.h"

namespace orvane {
namespace {

constexpr int kSeeds = 3;

// Every level of the campaign, played by the bot once with each seed.
const Benchmark kChainJumps("chain_jumps", [] {
  std::vector<int> levels;
  {
    Driver driver({});
    LoadSave(driver);
    for (const LevelsData& level : GlobalDataTable::Tables()->TbLevelsData->DataList())
      levels.push_back(level.Id);
  }
  int jumps = 0;
  for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
    for (const int level : levels) jumps += BotRun::Play(level, BotRun::SeedOf(seed, level, 0)).jumps;
  }
  return static_cast<double>(jumps);
});

}  // namespace
}  // namespace orvane

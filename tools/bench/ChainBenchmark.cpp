#include "bench/Benchmark.h"
#include "config/GlobalDataTable.h"
#include "drive/StartLevel.h"
#include "drive/bot/BotRun.h"

namespace orvane {
namespace {

constexpr int kSeeds = 3;

// Every level of the campaign, played by the bot once with each seed; the sum of `figure` over the runs.
double OverTheCampaign(int BotRun::* figure) {
  std::vector<int> levels;
  {
    Driver driver({});
    LoadSave(driver);
    for (const LevelsData& level : GlobalDataTable::Tables()->TbLevelsData->DataList())
      levels.push_back(level.Id);
  }
  int sum = 0;
  for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
    for (const int level : levels) sum += BotRun::Play(level, BotRun::SeedOf(seed, level, 0)).*figure;
  }
  return static_cast<double>(sum);
}

const Benchmark kChainJumps("chain_jumps", [] { return OverTheCampaign(&BotRun::jumps); });
const Benchmark kChainOverlaps("chain_overlaps", [] { return OverTheCampaign(&BotRun::overlaps); });

}  // namespace
}  // namespace orvane

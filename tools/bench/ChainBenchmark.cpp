#include "bench/Benchmark.h"
#include "config/GlobalDataTable.h"
#include "drive/StartLevel.h"
#include "drive/bot/BotRun.h"

namespace orvane {
namespace {

constexpr int kSeeds = 3;
// Runs that once showed a fault, as orvane-autoplay plays them: the seed, the level and the runs.
constexpr struct {
  uint64_t seed;
  int level;
  int runs;
} kAlsoPlayed[] = {{202, 11, 20}};

// Every level of the campaign, played by the bot once with each seed, and the runs above; the sum of
// `figure` over them.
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
  for (const auto& [seed, level, runs] : kAlsoPlayed) {
    for (int run = 0; run < runs; ++run) sum += BotRun::Play(level, BotRun::SeedOf(seed, level, run)).*figure;
  }
  return static_cast<double>(sum);
}

const Benchmark kChainJumps("chain_jumps", [] { return OverTheCampaign(&BotRun::jumps); });
const Benchmark kChainOverlaps("chain_overlaps", [] { return OverTheCampaign(&BotRun::overlaps); });

}  // namespace
}  // namespace orvane

/*
 * Computes what a passed level gives and keeps it as JSON until it is collected. Store writes the
 * pending rewards, Read parses them back, and Take reads and then empties the file. Parse bounds
 * what it reads by MostAwards, which runs ForLevel over the level table, so the formula that
 * grants a reward also sets its limit.
 */
#include "playerdata/awards/PassRewards.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "config/GlobalDataTable.h"
#include "framework/storage/FileUtil.h"
#include "playerdata/records/LocalPiggyBankData.h"
#include "playerdata/save/SaveFile.h"

namespace orvane::PassRewards {
namespace {

std::string PathOf() { return FileUtil::FileRoot() + "/PassRewards.json"; }

// The most of each prop that one pass can give, doubled by an advert: another writer's file grants no more.
std::map<PropType, int> MostAwards() {
  // The highest single level counts, not the sum: levels that give 10 and 30 of a type bound it at
  // 60 once doubled.
  std::map<PropType, int> most;
  for (const LevelsData& level : GlobalDataTable::Tables()->TbLevelsData->DataList())
    for (const auto& [type, amount] : ForLevel(level))
      most[type] = std::max(most[type], amount * kAdvertFactor);
  return most;
}

Pending Parse(const Bytes& bytes) {
  const nlohmann::json json = nlohmann::json::parse(AsText(bytes));
  Pending pending{.piggyBankCoins = std::clamp(json.at("piggyBankCoins").get<int>(), 0,
                                               LocalPiggyBankData::MostPassCoins())};
  const std::map<PropType, int> most = MostAwards();
  for (const nlohmann::json& entry : json.at("awards")) {
    const auto type = static_cast<PropType>(entry.at(0).get<int>());
    const auto bound = most.find(type);
    // Skips a repeated type, because Add would throw and the whole file would then count as
    // unreadable.
    if (bound == most.end() || pending.awards.Contains(type)) continue;
    pending.awards.Add(type, std::clamp(entry.at(1).get<int>(), 0, bound->second));
  }
  return pending;
}

}  // namespace

Awards ForLevel(const LevelsData& level) {
  Awards awards;
  // With base 10 and weight 5, a difficulty of value 1 gives 10 and one of value 3 gives 20.
  const int stepsAboveNormal = static_cast<int>(level.LevelDifficulty) - 1;
  for (const LevelAwardBaseData& award : GlobalDataTable::Numbers().PassLevelBaseAward)
    awards.Add(award.Type, award.BaseAmount + award.Weight * stepsAboveNormal);
  return awards;
}

void Store(const Pending& pending) {
  nlohmann::json awards = nlohmann::json::array();
  for (const auto& [type, amount] : pending.awards) awards.push_back({static_cast<int>(type), amount});
  const std::string text =
      nlohmann::json{{"awards", awards}, {"piggyBankCoins", pending.piggyBankCoins}}.dump();
  FileUtil::WriteAllBytes(PathOf(), AsBytes(text));
}

std::optional<Pending> Read() { return SaveFile::ReadParsed<Pending>(PathOf(), Parse); }

std::optional<Pending> Take() {
  // Must come before the emptying, which leaves nothing to parse.
  std::optional<Pending> pending = Read();
  // Emptied rather than deleted, so that the emptying is part of this frame's commit.
  if (FileUtil::IsFileExist(PathOf())) FileUtil::WriteAllBytes(PathOf(), {});
  return pending;
}

}  // namespace orvane::PassRewards

#include "playerdata/awards/PassRewards.h"

#include <nlohmann/json.hpp>

#include "framework/storage/FileUtil.h"
#include "playerdata/save/SaveFile.h"

namespace orvane::PassRewards {
namespace {

std::string PathOf() { return FileUtil::FileRoot() + "/PassRewards.json"; }

Pending Parse(const Bytes& bytes) {
  const nlohmann::json json = nlohmann::json::parse(AsText(bytes));
  Pending pending{.piggyBankCoins = std::max(json.at("piggyBankCoins").get<int>(), 0)};
  for (const nlohmann::json& entry : json.at("awards")) {
    const auto type = static_cast<PropType>(entry.at(0).get<int>());
    const int amount = entry.at(1).get<int>();
    if (!pending.awards.Contains(type)) pending.awards.Add(type, amount);
  }
  return pending;
}

}  // namespace

void Store(const Pending& pending) {
  nlohmann::json awards = nlohmann::json::array();
  for (const auto& [type, amount] : pending.awards) awards.push_back({static_cast<int>(type), amount});
  const std::string text =
      nlohmann::json{{"awards", awards}, {"piggyBankCoins", pending.piggyBankCoins}}.dump();
  FileUtil::WriteAllBytes(PathOf(), AsBytes(text));
}

// A damaged file is set aside, not replaced by its previous generation, which may hold rewards already
// granted.
std::optional<Pending> Read() {
  const Bytes bytes = SaveFile::ReadChecked(PathOf(), Parse, false);
  if (bytes.empty()) return std::nullopt;
  return Parse(bytes);
}

std::optional<Pending> Take() {
  std::optional<Pending> pending = Read();
  // Emptied rather than deleted, so that the emptying is part of this frame's commit.
  if (FileUtil::IsFileExist(PathOf())) FileUtil::WriteAllBytes(PathOf(), {});
  return pending;
}

}  // namespace orvane::PassRewards

#include <fmt/core.h>

#include <set>

#include "battle/track/MapDrawer.h"
#include "config/GlobalDataTable.h"
#include "framework/storage/BytesToObjectUtil.h"
#include "host/content/update/StartChecks.h"

namespace orvane {
namespace {

// A map is first built when its level starts, long after an update was taken.
void CheckLevelMaps() {
  std::shared_ptr<const Tables> tables;
  try {
    tables = GlobalDataTable::ReadMounted();
  } catch (const std::exception&) {
    return;  // The tables' own check says why.
  }
  std::set<std::string> checked;
  for (const LevelsData& level : tables->TbLevelsData->DataList()) {
    const std::string address = fmt::format("LevelPointData_{}", level.MapName);
    if (!checked.insert(address).second) continue;
    try {
      const AssetRef<TextAsset> file = Content::LoadNow<TextAsset>(address);
      const auto map = BytesToObjectUtil::BytesToObject<LevelPointsData>(AsBytes(file->text));
      if (!map) throw std::invalid_argument("the map file holds no map");
      MapDrawer::Check(*map);
    } catch (const std::exception& error) {
      throw ContentError(fmt::format("the map of level {}: {}", level.Id, error.what()));
    }
  }
}

const bool kLevelMapsChecked = StartChecks::Add("the level maps", &CheckLevelMaps);

}  // namespace
}  // namespace orvane

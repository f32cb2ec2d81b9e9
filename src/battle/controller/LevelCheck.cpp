#include <fmt/core.h>

#include <set>

#include "battle/controller/LevelParts.h"
#include "battle/track/MapDrawer.h"
#include "config/GlobalDataTable.h"
#include "host/content/update/StartChecks.h"
#include "host/draw/SplineStrip.h"
#include "host/draw/Sprite.h"

namespace orvane {
namespace {

// Reads what a level's start reads.
void CheckLevel(const Tables& tables, const LevelsData& level) {
  const AssetRef<TextAsset> file = Content::LoadNow<TextAsset>(LevelParts::MapAddress(level));
  const std::shared_ptr map = MapDrawer::Read(AsBytes(file->text));
  Content::LoadNow<Sprite>(LevelParts::BackgroundAddress(level));
  Content::LoadNow<StripStyle>(level.LevelStyle);
  LevelParts::Check(tables, level, *map);
}

// A level is first built when it starts, long after an update was taken.
void CheckLevels() {
  const std::shared_ptr<const Tables> tables = GlobalDataTable::ReadMountedRows();
  if (!tables) return;
  for (const LevelsData& level : tables->TbLevelsData->DataList()) {
    try {
      CheckLevel(*tables, level);
    } catch (const std::exception& error) {
      throw ContentError(fmt::format("level {}: {}", level.Id + 1, error.what()));
    }
  }
}

const bool kLevelsChecked = StartChecks::Add("the levels", &CheckLevels);

}  // namespace
}  // namespace orvane

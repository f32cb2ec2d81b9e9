#pragma once

#include <memory>

namespace orvane {

struct LevelPointsData;
struct LevelsData;

// What the battle controller is shown with.
struct BattleLevelData {
  const orvane::LevelsData* LevelsData = nullptr;  // Null in the level editor.
  std::shared_ptr<orvane::LevelPointsData> LevelPointsData;
};

}  // namespace orvane

#pragma once

#include "config/map/LevelPointsData.h"
#include "config/rows/LevelRows.h"
#include "drive/Driver.h"

namespace orvane {

// A level that is not in the tables, for tests and benchmarks. By default the player must clear a chain that
// hardly moves, on one long straight track above the emitter.
struct CustomLevel {
  CustomLevel();

  void AddStraightTrack(Vec2 from, Vec2 to);
  // Puts it in the place of a level that has no tutorial, and starts it as StartLevel does.
  void Start(Driver& driver) const;

  LevelsData row;
  PathBallData makeUp;  // Of every track.
  std::shared_ptr<LevelPointsData> map = std::make_shared<LevelPointsData>();
};

}  // namespace orvane

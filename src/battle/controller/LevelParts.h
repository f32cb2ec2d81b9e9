#pragma once

#include <string>
#include <vector>

#include "config/tables/Tables.h"

namespace orvane {

struct LevelPointsData;

// What a level's start reads from the tables and the package, shared with the proof of an update so that
// both read the same rows. The checks throw std::invalid_argument.
namespace LevelParts {

std::string MapAddress(const LevelsData& level);
std::string BackgroundAddress(const LevelsData& level);
bool HasStepLimit(LevelType type);
void CheckGoals(const LevelsData& level);
// The make-up of a track of the level's map.
const PathBallData& MakeUpOf(const MapTable<PathBallData>& makeUps, const LevelsData& level, size_t track);
// What the emitter holds first, all plain colours.
const std::vector<BallType>& FixedEmitterBalls(const MapTable<PathBallData>& makeUps,
                                               const LevelsData& level);
// The colours that the tracks bring.
void CheckColors(const std::vector<BallType>& colors);

// All of the above for a level and its map, without a scene.
void Check(const Tables& tables, const LevelsData& level, const LevelPointsData& map);

}  // namespace LevelParts
}  // namespace orvane

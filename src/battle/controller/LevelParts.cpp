/*
 * Derives a level's asset names and ball make-ups from its table rows and refuses rows that cannot
 * start a level. Check runs the whole series on one level and stops at the first throw.
 */
#include "battle/controller/LevelParts.h"

#include <fmt/core.h>

#include "battle/chain/BallQueue.h"
#include "battle/track/MapDrawer.h"
#include "framework/values/BallTypeUtil.h"

namespace orvane {

std::string LevelParts::MapAddress(const LevelsData& level) {
  return fmt::format("LevelPointData_{}", level.MapName);
}

std::string LevelParts::BackgroundAddress(const LevelsData& level) {
  return fmt::format("{}_{}", level.LevelStyle, level.LevelBackgroudId);
}

bool LevelParts::HasStepLimit(LevelType type) {
  return type == LevelType::ClearSpecificFixed || type == LevelType::ClearAllFixed;
}

void LevelParts::CheckGoals(const LevelsData& level) {
  // A missing step count is treated as 0 and refused; levels without a step limit skip the test.
  if (HasStepLimit(level.LevelType) && level.Steps.value_or(0) <= 0)
    throw std::invalid_argument("the level allows no shots");
}

const PathBallData& LevelParts::MakeUpOf(const MapTable<PathBallData>& makeUps, const LevelsData& level,
                                         size_t track) {
  if (track >= level.PathBallId.size())
    throw std::invalid_argument("the map has more tracks than the level has make-ups");
  const auto& rows = makeUps.DataList();
  // The number is a position in the table, not a row id. With PathBallId {4, 7}, track 1 reads
  // rows[7], so the table needs at least 8 rows.
  const size_t position = level.PathBallId[track];
  if (position >= rows.size())
    throw std::invalid_argument(fmt::format("there is no ball make-up {}", level.PathBallId[track]));
  return rows[position];
}

const std::vector<BallType>& LevelParts::FixedEmitterBalls(const MapTable<PathBallData>& makeUps,
                                                           const LevelsData& level) {
  // Only the first track's make-up feeds the emitter. An empty list passes.
  const std::vector<BallType>& fixed = MakeUpOf(makeUps, level, 0).FixedEmitterBall;
  if (!std::ranges::all_of(fixed, BallTypeUtil::IsBaseBall))
    throw std::invalid_argument("a fixed emitter ball is no plain colour");
  return fixed;
}

void LevelParts::CheckColors(const std::vector<BallType>& colors) {
  if (colors.empty()) throw std::invalid_argument("the level has no plain colour");
}

void LevelParts::Check(const Tables& tables, const LevelsData& level, const LevelPointsData& map) {
  CheckGoals(level);
  MapDrawer::Check(map);
  std::vector<BallType> colors;
  // Goes by the map's tracks, so surplus make-ups in the level row are not read.
  for (size_t track = 0; track < map.Paths.size(); ++track)
    BallQueue(MakeUpOf(*tables.TbPathBallData, level, track), level).AddColorsTo(colors);
  CheckColors(colors);
  // Called for its throw alone; the list is not used here.
  FixedEmitterBalls(*tables.TbPathBallData, level);
}

}  // namespace orvane

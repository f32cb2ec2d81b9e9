/*
 * Builds a level in memory and plays it by writing it over rows of the loaded tables. The
 * constructor supplies defaults that a caller may change, and nothing reaches the tables before
 * Start.
 */
#include "drive/CustomLevel.h"

#include "config/GlobalDataTable.h"
#include "drive/StartLevel.h"

namespace orvane {

CustomLevel::CustomLevel()
    : row{.LevelType = LevelType::ClearAllFixed,
          .LevelDifficulty = DifficultyLevel::Normal,
          .LevelStyle = "Grass",
          .LevelBackgroudId = 1,
          .MapName = 1,
          .Steps = 20,
          .ForwardSpeed = 0.01f} {
  map->EmitterType = EmitterType::Default;
  map->EmitterPos = SplinePoint::Vector3::From({0, 0, 0});
  AddStraightTrack({-3, 3}, {17, 3});
}

void CustomLevel::AddStraightTrack(Vec2 from, Vec2 to) {
  // Each end's handles reach a third of the way along the line: from x = -3 to 17 that is 6.67,
  // backwards and forwards.
  const Vec3 tangent((to - from) / 3.0f, 0);
  const auto point = [&tangent](Vec2 position) {
    const auto stored = SplinePoint::Vector3::From;
    return std::make_shared<SplinePoint>(stored({position, 0}), stored(-tangent), stored(tangent));
  };
  map->Paths.push_back({{{point(from), point(to)}}});
}

void CustomLevel::Start(Driver& driver) const {
  LoadSave(driver);
  const Tables& tables = *GlobalDataTable::Tables();
  int id = 0;
  // Counts up from 0 to the first id that neither guide table mentions.
  while (tables.TbPlayerGuide->FindFirst(&PlayerGuide::LevelId, id) ||
         tables.TbAimGuide->FindFirst(&AimGuide::LevelId, id))
    ++id;

  // The game only ever reads its tables; the rows themselves are not constant.
  const_cast<PathBallData&>(tables.TbPathBallData->Get(0)) = makeUp;
  LevelsData& level = const_cast<LevelsData&>(tables.TbLevelsData->Get(id)) = row;
  // Must follow the copy above, which overwrites the whole row, its id included.
  level.Id = id;
  // One entry a track, all naming row 0, where the make-up was just put: two tracks give {0, 0}.
  level.PathBallId.assign(std::max<size_t>(map->Paths.size(), 1), 0);
  StartLevel(driver, id, map);
}

}  // namespace orvane

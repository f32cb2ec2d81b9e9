/*
 * Turns a stored level map into a scene. Read decodes a file within fixed limits and Check tests a
 * map's contents; both throw on bad data. DrawMap builds a path for each track, and DrawEmitter
 * shows the emitter with the spots or lines its type calls for. Tracks, spots and lines are
 * created under one map node, which Destroy removes, while the emitter is hidden separately.
 */
#include "battle/track/MapDrawer.h"

#include <fmt/core.h>

#include "battle/controller/GameController.h"
#include "battle/emitter/Emitter.h"
#include "battle/emitter/EmitterPosChanger.h"
#include "framework/GameEntry.h"
#include "framework/entity/EntityComponent.h"
#include "framework/storage/BytesToObjectUtil.h"
#include "host/draw/LineRenderer.h"

namespace orvane {
namespace {

// The stored points on the plane of play.
std::vector<Vec3> Flatten(const std::vector<std::shared_ptr<SplinePoint::Vector3>>& stored, size_t fewest) {
  std::vector<Vec3> points;
  for (const auto& point : stored) {
    // Null points are skipped, and the sum is not finite if either coordinate is not, so one test
    // covers both.
    if (point && std::isfinite(point->x + point->y)) points.emplace_back(point->x, point->y, 0);
  }
  // Counted after the skipping: three stored points of which one is null still satisfy a minimum
  // of two.
  if (points.size() < fewest) throw std::invalid_argument("the emitter's layout has too few points");
  return points;
}

// Adds up list sizes alone, so null entries count too.
size_t PointsOf(const LevelPointsData& map) {
  size_t points = map.ChangePos.size() + map.MovingPosPoints.size();
  for (const PathData& path : map.Paths) {
    for (const SplinePiece& piece : path.Path) points += piece.size();
  }
  return points;
}

}  // namespace

std::shared_ptr<LevelPointsData> MapDrawer::Read(ByteView bytes) {
  // Tested before decoding, so that an oversized file is never parsed; the limits on tracks and
  // points need the decoded map.
  if (bytes.size() > kMostMapBytes)
    throw std::invalid_argument(fmt::format("the file is larger than {} bytes", kMostMapBytes));
  std::shared_ptr map = BytesToObjectUtil::BytesToObject<LevelPointsData>(bytes);
  if (!map) throw std::invalid_argument("the file holds no map");
  if (map->Paths.size() > kMostTracks)
    throw std::invalid_argument(fmt::format("the map has more than {} tracks", kMostTracks));
  if (PointsOf(*map) > kMostPoints)
    throw std::invalid_argument(fmt::format("the map has more than {} points", kMostPoints));
  return map;
}

// Asks for the same minimum of points as DrawEmitter, so a map that passes here does not fail
// there for want of points.
void MapDrawer::Check(const LevelPointsData& map) {
  if (map.Paths.empty()) throw std::invalid_argument("the map has no track");
  for (const PathData& path : map.Paths) PathManager::Check(path);
  if (map.EmitterType == EmitterType::Default) Flatten({map.EmitterPos}, 1);
  if (map.EmitterType == EmitterType::ChangePos) Flatten(map.ChangePos, 2);
  if (map.EmitterType == EmitterType::Moving) Flatten(map.MovingPosPoints, 2);
}

MapDrawer::MapDrawer(std::shared_ptr<LevelPointsData> map, AssetRef<StripStyle> style, SceneObject& parent,
                     LevelType gameType)
    : m_GameType(gameType),
      m_LevelPointsData(std::move(map)),
      m_ShapeProfile(std::move(style)),
      m_ShapeParent(SceneObject::Create("Map", &parent)) {}

Emitter* MapDrawer::GetEmitter() const { return emitter; }

void MapDrawer::DrawMap() {
  for (const PathData& path : m_LevelPointsData->Paths) {
    SceneObject* track = SceneObject::Create("Path" + std::to_string(m_PathManagers.size()), m_ShapeParent);
    // Both lists grow together, so a track has the same index in each and in its node's name,
    // starting with Path0.
    PathManager& manager = *m_PathManagers.emplace_back(track->Add<PathManager>());
    manager.Init(path, m_ShapeProfile);
    m_Paths.push_back(manager.DrawPathGame());
  }
}

Task<> MapDrawer::DrawEmitter() {
  const LevelPointsData& map = *m_LevelPointsData;
  if (map.EmitterType == EmitterType::Default) {
    co_await ShowEmitter(Flatten({map.EmitterPos}, 1).front());
  } else if (map.EmitterType == EmitterType::ChangePos) {
    const std::vector<Vec3> spots = Flatten(map.ChangePos, 2);
    // The emitter has to be shown before the spots, as each spot is given it.
    co_await ShowEmitter(spots.front());
    co_await DrawSpots(spots);
  } else if (map.EmitterType == EmitterType::Moving) {
    const std::vector<Vec3> points = Flatten(map.MovingPosPoints, 2);
    co_await ShowEmitter(points.front());
    DrawPatrolLines(points);
    emitter->StartMove(points[0], points[1]);
  }
}

Task<> MapDrawer::ShowEmitter(Vec3 position) {
  // Assigned only after the wait, so GetEmitter gives the new emitter only once this has resumed.
  emitter = co_await GameEntry::Entity().ShowEntity<Emitter>(m_GameType);
  emitter->Node().SetPosition(position);
}

// The list is taken by value, so it stays valid across the waits.
Task<> MapDrawer::DrawSpots(std::vector<Vec3> positions) {
  for (const Vec3& position : positions) {
    const Handle<EmitterPosChanger> spot =
        co_await GameEntry::Entity().ShowEntity<EmitterPosChanger>(m_ShapeParent, emitter);
    spot->Node().SetPosition(position);
    m_EmitterPosChangers.push_back(spot);
  }
  // The first spot is where ShowEmitter already placed the emitter.
  emitter->SetDefaultEmitterPosChanger(*m_EmitterPosChangers.front());
}

void MapDrawer::DrawPatrolLines(const std::vector<Vec3>& points) const {
  constexpr float kLineWidth = 0.15f;
  const auto material =
      Content::LoadNow<Material>("EmitterLine_" + GameController::Ins()->levelsData->LevelStyle);
  // Joins neighbouring points, so four points give Line0 to Line2. Adding to i rather than
  // subtracting from the unsigned size keeps an empty list from wrapping round.
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    LineRenderer& line = *SceneObject::Create("Line" + std::to_string(i), m_ShapeParent)->Add<LineRenderer>();
    line.SetMaterials({material});
    line.SetWidth(kLineWidth);
    line.SetPoints(points[i], points[i + 1]);
  }
}

// Returns the first spot whose collider is enabled. A lone spot is returned whatever its
// collider's state; the result is null if there are no spots, or several with all colliders
// disabled.
EmitterPosChanger* MapDrawer::GetAnotherEmitter() const {
  for (EmitterPosChanger* spot : m_EmitterPosChangers) {
    if (m_EmitterPosChangers.size() == 1 || spot->IsColliderEnable()) return spot;
  }
  return nullptr;
}

void MapDrawer::Destroy() {
  // Comes first, because a DrawEmitter still waiting could otherwise resume and add to what is
  // being torn down.
  CancelTasks();
  // Emptying the pointer as the emitter is hidden keeps a second call from hiding it again.
  if (emitter) std::exchange(emitter, nullptr)->Hide();
  if (m_ShapeParent) m_ShapeParent->Destroy();
  m_PathManagers.clear();
  m_Paths.clear();
  m_EmitterPosChangers.clear();
}

}  // namespace orvane

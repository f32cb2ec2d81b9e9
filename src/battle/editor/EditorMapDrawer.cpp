/*
 * Builds a map's tracks and emitter layout as editable objects and copies their state back on
 * Save. Each path gets its own EditorPathManager, which holds the edited data, while the handles
 * in the scene hold the layout until it is saved. Taps on the field come in through AddPoint, and
 * moved handles through KeepEmitterOnFirstSpot. The map's EmitterType decides which handles are
 * shown and which field Save writes, so it must be set before ShowLayout runs. Tracks can destroy
 * themselves, so the list is purged before it is walked.
 */
#include "battle/editor/EditorMapDrawer.h"

#include "battle/editor/EditorField.h"
#include "battle/editor/EditorPathManager.h"
#include "battle/editor/EmitterHandles.h"
#include "battle/emitter/Emitter.h"
#include "battle/emitter/EmitterPosChanger.h"
#include "framework/GameEntry.h"
#include "framework/entity/EntityComponent.h"
#include "host/content/Template.h"

namespace orvane {
namespace {

using StoredPoint = std::shared_ptr<SplinePoint::Vector3>;

// Half the width of a track.
constexpr float kTrackReach = 0.38f;

// Gives the points of the current layout type, flattened to z = 0. A Default layout yields exactly
// one point or throws, while the two lists may be empty.
std::vector<Vec3> LayoutPoints(const LevelPointsData& map) {
  std::vector<StoredPoint> stored;
  if (map.EmitterType == EmitterType::Default) stored = {map.EmitterPos};
  if (map.EmitterType == EmitterType::ChangePos) stored = map.ChangePos;
  if (map.EmitterType == EmitterType::Moving) stored = map.MovingPosPoints;

  std::vector<Vec3> points;
  for (const StoredPoint& point : stored) {
    // One test covers both coordinates, because an infinity or NaN in either makes the sum
    // non-finite.
    if (!point || !std::isfinite(point->x + point->y))
      throw std::invalid_argument("the emitter's layout has a broken point");
    points.emplace_back(point->x, point->y, 0);
  }
  return points;
}

// What has not been moved keeps its stored object, and with it a z that the scene does not show.
void Store(const Component& handle, StoredPoint& stored) {
  const Vec3 position = handle.Node().Position();
  if (!stored || Vec2(stored->ToVector3()) != Vec2(position)) stored = SplinePoint::Vector3::From(position);
}

template <class T>
void Store(const std::vector<Handle<T>>& handles, std::vector<StoredPoint>& stored) {
  // Handles match stored points by index. Added entries start out null and are filled by Store,
  // and surplus ones are dropped.
  stored.resize(handles.size());
  for (size_t i = 0; i < handles.size(); ++i) Store(*handles[i], stored[i]);
}

}  // namespace

void EditorMapDrawer::Check(const LevelPointsData& map) {
  // Building the track is the check, as its constructor throws for bad data.
  for (const PathData& path : map.Paths) const EditableTrack track(path);
  LayoutPoints(map);
}

EditorMapDrawer::EditorMapDrawer(std::shared_ptr<LevelPointsData> map, AssetRef<StripStyle> style,
                                 SceneObject& parent)
    : MapDrawer(std::move(map), std::move(style), parent, LevelType::Editor),
      m_Field(Content::LoadNow<Template>("EditorField")
                  ->Instantiate(m_ShapeParent)
                  ->GetInChildren<EditorField>()) {
  m_Field->onTap.Add(this, &EditorMapDrawer::AddPoint);
  m_Field->onLayoutChange.Add(this, &EditorMapDrawer::KeepEmitterOnFirstSpot);
}

void EditorMapDrawer::DrawMap() {
  for (const PathData& path : m_LevelPointsData->Paths) AddPath(path);
}

EditorPathManager& EditorMapDrawer::AddPath(PathData path) {
  SceneObject* track = SceneObject::Create("Path" + std::to_string(m_EditedPaths.size()), m_ShapeParent);
  EditorPathManager& manager = *m_EditedPaths.emplace_back(track->Add<EditorPathManager>());
  // Init has to come before any edit, since it sets the field and the strip that drawing and
  // selecting use.
  manager.Init(std::move(path), m_ShapeProfile, *m_Field);
  return manager;
}

void EditorMapDrawer::CreatNewPath() { AddPath({}).Create(); }

void EditorMapDrawer::DropDeletedPaths() {
  // The Handle of a destroyed track reads as null.
  std::erase_if(m_EditedPaths, [](const EditorPathManager* path) { return !path; });
}

void EditorMapDrawer::Refresh() {
  DropDeletedPaths();
  for (EditorPathManager* path : m_EditedPaths) path->Refresh();
}

// Into the track that lies there, or else at the end of the selected one.
void EditorMapDrawer::AddPoint(Vec3 position) {
  DropDeletedPaths();
  EditorPathManager* touched = nullptr;
  // The starting distance serves as the limit: a track 0.5 away is not touched, and one 0.2 away
  // is, unless another lies nearer.
  EditableTrack::Spot nearest{.distance = kTrackReach};
  for (EditorPathManager* path : m_EditedPaths) {
    if (const auto spot = path->Track().Nearest(position); spot && spot->distance < nearest.distance) {
      touched = path;
      nearest = *spot;
    }
  }
  if (touched) {
    touched->InsertPoint(nearest);
  } else if (EditorPathManager* selected = m_Field->SelectedTrack()) {
    selected->AppendPoint(position);
  }
}

Task<> EditorMapDrawer::DrawEmitter() {
  const std::vector<Vec3> points = LayoutPoints(*m_LevelPointsData);
  // This layout's emitter stands on its first spot. A Default one is shown by ShowLayout, and for
  // a Moving one no emitter is shown here.
  if (m_LevelPointsData->EmitterType == EmitterType::ChangePos && !points.empty())
    co_await ShowEmitter(points.front());
  co_await ShowLayout(points);
}

Task<> EditorMapDrawer::CreateEmitter(EmitterType emitterType) {
  m_LevelPointsData->EmitterType = emitterType;
  // Clears the selection, so that a later tap off the tracks adds no point until one is selected
  // again.
  m_Field->Select(nullptr, 0);
  HideLayout();
  // Two starting points for the layouts with several spots. A Default layout uses just the first.
  return ShowLayout({{0, 0, 0}, {2, 2, 0}});
}

// The handles of the layout shown before, which would otherwise stay and be saved with the new one.
void EditorMapDrawer::HideLayout() {
  EntityComponent& entities = GameEntry::Entity();
  const auto hide = [&entities](auto& handles) {
    for (EntityBase* handle : handles) {
      if (handle) entities.HideEntity(handle);
    }
    handles.clear();
  };
  hide(m_EmitterPosChangers);
  hide(m_EmitterMovPosHelpers);
  // Emptied as well as hidden, because ShowLayout makes a new grip only when this is null.
  if (EntityBase* grip = std::exchange(m_EmitterHelper, {})) entities.HideEntity(grip);
}

// The points are taken by value, because the coroutine outlives the call: CreateEmitter passes a
// temporary list and returns the task unfinished.
Task<> EditorMapDrawer::ShowLayout(std::vector<Vec3> points) {
  EntityComponent& entities = GameEntry::Entity();
  const EmitterType type = m_LevelPointsData->EmitterType;
  if (type == EmitterType::Default) {
    // A map has one emitter, so one that is there already is taken over.
    if (!emitter) co_await ShowEmitter(points.front());
    if (!m_EmitterHelper)
      m_EmitterHelper = co_await entities.ShowEntity<EmitterHelper>(&m_Field->HandleRoot(), this);
    // Moves the emitter too, through ChangeEmitterPos, which is why the emitter must be there
    // before the grip is placed.
    m_EmitterHelper->OnDrag(points.front());
    co_return;
  }
  // Every spot stays free, since only a free one can be grabbed.
  for (const Vec3& point : points) {
    if (type == EmitterType::ChangePos) {
      // Loaded one after another, so the handles stand in the order of the points, which Save
      // relies on.
      m_EmitterPosChangers.push_back(co_await entities.ShowEntity<EmitterPosChanger>(m_ShapeParent, nullptr));
      m_EmitterPosChangers.back()->OnDrag(point);
    } else {
      m_EmitterMovPosHelpers.push_back(
          co_await entities.ShowEntity<EmitterMovPosHelper>(m_ShapeParent, this));
      m_EmitterMovPosHelpers.back()->OnDrag(point);
    }
  }
}

void EditorMapDrawer::ChangeEmitterPos(Vec3 pos) { emitter->Node().SetPosition(pos); }

void EditorMapDrawer::KeepEmitterOnFirstSpot() {
  // A grip means a Default layout, where the emitter is moved directly and follows no spot.
  if (emitter && !m_EmitterHelper && !m_EmitterPosChangers.empty())
    ChangeEmitterPos(m_EmitterPosChangers.front()->Node().Position());
}

void EditorMapDrawer::Save() {
  LevelPointsData& map = *m_LevelPointsData;
  DropDeletedPaths();
  map.Paths.clear();
  for (const EditorPathManager* path : m_EditedPaths) map.Paths.push_back(path->Track().Data());

  // Only the field of the current type is written, so the points stored for the other types stay
  // in the map.
  if (map.EmitterType == EmitterType::Default && emitter) Store(*emitter, map.EmitterPos);
  if (map.EmitterType == EmitterType::ChangePos) Store(m_EmitterPosChangers, map.ChangePos);
  if (map.EmitterType == EmitterType::Moving) Store(m_EmitterMovPosHelpers, map.MovingPosPoints);
}

}  // namespace orvane

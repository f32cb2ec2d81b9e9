#pragma once

#include "battle/track/PathManager.h"
#include "config/Enums.h"
#include "host/core/Bytes.h"

namespace orvane {

class Emitter;
class EmitterPosChanger;

// Turns a level map into the scene: its tracks and the emitter's layout. The controller makes one for each
// showing of a level and calls Destroy at its end.
class MapDrawer : public Object {
 public:
  MapDrawer(std::shared_ptr<LevelPointsData> map, AssetRef<StripStyle> style, SceneObject& parent,
            LevelType gameType);

  // Far beyond any level, which has a few tracks of some dozens of points; a map past these would take
  // minutes and gigabytes to draw. A point that the file refers to again counts again.
  static constexpr std::uintmax_t kMostMapBytes = 1 << 20;
  static constexpr size_t kMostTracks = 32;
  static constexpr size_t kMostPoints = 2000;
  // A map file's bytes, held to the limits above. Throws std::invalid_argument; the drawing checks are
  // Check's.
  static std::shared_ptr<LevelPointsData> Read(ByteView bytes);

  // Both throw std::invalid_argument for a malformed map.
  virtual void DrawMap();
  // Throws as a battle's DrawMap and DrawEmitter would, without a scene.
  static void Check(const LevelPointsData& map);
  virtual Task<> DrawEmitter();
  void Destroy();

  // For each track, the paths of its continuous runs.
  const std::vector<std::vector<Handle<BallPath>>>& Paths() const { return m_Paths; }
  Emitter* GetEmitter() const;
  // The spot that the emitter can move to, if any.
  EmitterPosChanger* GetAnotherEmitter() const;

 protected:
  Task<> ShowEmitter(Vec3 position);

  LevelType m_GameType;
  std::shared_ptr<LevelPointsData> m_LevelPointsData;
  AssetRef<StripStyle> m_ShapeProfile;
  Handle<SceneObject> m_ShapeParent;  // Holds all that is destroyed with the map.
  std::vector<Handle<EmitterPosChanger>> m_EmitterPosChangers;
  Handle<Emitter> emitter;

 private:
  Task<> DrawSpots(std::vector<Vec3> positions);
  void DrawPatrolLines(const std::vector<Vec3>& points) const;

  std::vector<Handle<PathManager>> m_PathManagers;
  std::vector<std::vector<Handle<BallPath>>> m_Paths;
};

}  // namespace orvane

#pragma once

#include "battle/track/MapDrawer.h"

namespace orvane {

class EditorField;
class EditorPathManager;
class EmitterHelper;
class EmitterMovPosHelper;

// The map builder of the level editor: it draws a map with handles, and writes their work back into it.
class EditorMapDrawer final : public MapDrawer {
 public:
  // Throws std::invalid_argument for a map that cannot be drawn. One that is merely unfinished can.
  static void Check(const LevelPointsData& map);

  EditorMapDrawer(std::shared_ptr<LevelPointsData> map, AssetRef<StripStyle> style, SceneObject& parent);

  void DrawMap() override;
  Task<> DrawEmitter() override;

  void CreatNewPath();
  // Undoes every split.
  void Refresh();
  // Makes this the map's layout, with new handles in the place of those shown.
  Task<> CreateEmitter(EmitterType emitterType);
  void ChangeEmitterPos(Vec3 pos);
  // Writes the tracks and the current layout into the map.
  void Save();

 private:
  EditorPathManager& AddPath(PathData path);
  void DropDeletedPaths();
  void AddPoint(Vec3 position);
  Task<> ShowLayout(std::vector<Vec3> points);
  void HideLayout();
  void KeepEmitterOnFirstSpot();

  Handle<EditorField> m_Field;
  std::vector<Handle<EditorPathManager>> m_EditedPaths;
  Handle<EmitterHelper> m_EmitterHelper;
  std::vector<Handle<EmitterMovPosHelper>> m_EmitterMovPosHelpers;
};

}  // namespace orvane

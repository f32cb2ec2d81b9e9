#pragma once

#include "framework/entity/EntityBase.h"

namespace orvane {

class DragGrip;
class EditorMapDrawer;

// The grip over the emitter of a fixed layout. Shown on the editor's canvas, with the EditorMapDrawer.
class EmitterHelper final : public EntityBase {
 public:
  void DeclareFields(Fields& fields) override;
  // Moves the emitter and itself.
  void OnDrag(Vec3 point);

 private:
  void OnInit(const UserData& info) override;
  void OnShow(const UserData& info) override;

  Handle<DragGrip> grip;
  Handle<EditorMapDrawer> m_MapDrawer;
};

// Stands for one point of a moving emitter's patrol.
class EmitterMovPosHelper final : public EntityBase {
 public:
  void OnDrag(Vec3 point) { Node().SetPosition(Vec3(point.x, point.y, 0)); }
};

}  // namespace orvane

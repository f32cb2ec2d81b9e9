#pragma once

#include "framework/entity/EntityBase.h"

namespace orvane {

class Emitter;

// A spot that the emitter can stand on. Shown with the Emitter that a tap moves here.
class EmitterPosChanger final : public EntityBase {
 public:
  void DeclareFields(Fields& fields) override;

  // True while the spot is free.
  bool IsColliderEnable() const;
  void SetColliderEnable(bool enabled);
  void OnClick();
  void OnDrag(Vec3 point) { Node().SetPosition(Vec3(point.x, point.y, 0)); }

 private:
  void OnShow(const UserData& info) override;

  Handle<Collider> m_Collider2D;
  Handle<SceneObject> freeMark;
  Handle<Emitter> m_Emitter;
};

}  // namespace orvane

#pragma once

#include "host/core/Signal.h"
#include "host/ui/Pointer.h"

namespace orvane {

// Reports drags on its UI object as points on the plane of play.
class DragGrip : public Component, public DragHandler {
 public:
  // Kept within the screen, so that nothing can be dropped out of reach.
  static Vec3 ToField(Vec2 screenPoint);
  // Puts a UI object over a point of the field.
  static void Cover(SceneObject& object, Vec3 point);

  Signal<Vec3> onDrag;

 private:
  void OnDrag(const PointerEvent& event) override { onDrag.Emit(ToField(event.position)); }
};

}  // namespace orvane

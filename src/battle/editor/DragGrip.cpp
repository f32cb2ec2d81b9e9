/*
 * Converts between screen positions, points of the field and places on the canvas, for the handles
 * that are dragged over a map.
 */
#include "battle/editor/DragGrip.h"

#include <glm/common.hpp>

#include "host/draw/Camera.h"
#include "host/engine/Screen.h"

namespace orvane {

ORVANE_COMPONENT(DragGrip);

Vec3 DragGrip::ToField(Vec2 screenPoint) {
  return Camera::Main().ScreenToField(glm::clamp(screenPoint, Vec2(0), Screen::Size()));
}

void DragGrip::Cover(SceneObject& object, Vec3 point) {
  object.SetPosition(Camera::Main().WorldToCanvas({point.x, point.y, 0}));
}

}  // namespace orvane

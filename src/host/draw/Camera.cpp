/*
 * Maps world positions to screen points through one of two scale-and-shift views, chosen by z.
 */
#include "host/draw/Camera.h"

#include "host/draw/Stage.h"
#include "host/engine/Screen.h"

namespace orvane {

Camera& Camera::Main() { return Stage::Get().MainCamera(); }

Vec2 Camera::WorldToScreen(Vec3 world) const {
  return (world.z > kCanvasZ / 2 ? CanvasView() : FieldView()).Apply(world);
}

Affine Camera::FieldView() const {
  const Vec3 eye = Node().Position();
  // The screen's height spans 2 * distance * tan(half the angle) world units, so the eye must have
  // a negative z.
  const float pixels = Screen::Size().y / (2 * -eye.z * std::tan(Radians(m_FieldOfView / 2)));
  return {{pixels, 0}, {0, pixels}, Screen::Size() / 2.0f - Vec2(eye) * pixels};
}

Affine Camera::CanvasView() {
  const float pixels = kPixelsPerCanvasUnit * Screen::Size().y / Screen::kDesignHeight;
  return {{pixels, 0}, {0, pixels}, Screen::Size() / 2.0f};
}

}  // namespace orvane

#pragma once

#include "host/scene/Component.h"

namespace orvane {

// The perspective camera on the object "Main Camera". The field lies at z = 0. Canvases lie on a plane far
// behind it, which neither the field of view nor the camera's position affects.
class Camera final : public Component {
 public:
  static constexpr float kFieldDistance = 11.3f;
  static constexpr float kCanvasDistance = 100;
  static constexpr float kCanvasZ = kCanvasDistance - kFieldDistance;
  static constexpr float kRestFieldOfView = 60;
  static constexpr float kPixelsPerCanvasUnit = 13.856406f;  // 1600 / (2 * 100 * tan 30°)

  static Camera& Main();

  // Vertical, in degrees.
  void SetFieldOfView(float degrees) { m_FieldOfView = degrees; }

  // For the position of a field object or of a UI object; its z tells which.
  Vec2 WorldToScreen(Vec3 world) const;
  Vec3 ScreenToField(Vec2 screen) const { return {FieldView().Inverse().Apply(screen), 0}; }
  static Vec3 ScreenToCanvas(Vec2 screen) { return {CanvasView().Inverse().Apply(screen), kCanvasZ}; }
  // The world position at which a UI object covers `world`.
  Vec3 WorldToCanvas(Vec3 world) const { return ScreenToCanvas(WorldToScreen(world)); }
  // A screen point in a UI object's own units.
  static Vec2 ScreenToLocal(const SceneObject& object, Vec2 screen) {
    return object.InverseTransformPoint(ScreenToCanvas(screen));
  }

  // From world positions to screen points.
  Affine FieldView() const;
  static Affine CanvasView();

 private:
  float m_FieldOfView = kRestFieldOfView;
};

}  // namespace orvane

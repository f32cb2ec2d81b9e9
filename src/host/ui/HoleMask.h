#pragma once

#include "host/ui/Graphic.h"

namespace orvane {

// Darkens the whole screen except for one soft-edged hole, given in design pixels from the screen's centre.
// The hole is only for the eye: the pointer hits the mask all over its rect.
class HoleMask final : public Graphic {
 public:
  enum class Shape { Circle, Rectangle };

  static constexpr float kOpenRadius = 2000;

  HoleMask() { SetColor({0.05f, 0.02f, 0.08f, 0.72f}); }

  void SetShape(Shape shape) { m_Shape = shape; }
  Vec2 Center() const { return m_Center; }
  void SetCenter(Vec2 center) { m_Center = center; }
  float Radius() const { return m_Radius; }
  void SetRadius(float radius) { m_Radius = radius; }
  // Left, bottom, right, top.
  Vec4 Rectangle() const { return m_Rectangle; }
  void SetRectangle(Vec4 rectangle) { m_Rectangle = rectangle; }

  void Draw(Painter& painter) const override;

 private:
  Shape m_Shape = Shape::Circle;
  Vec2 m_Center;
  float m_Radius = kOpenRadius;
  Vec4 m_Rectangle{-kOpenRadius, -kOpenRadius, kOpenRadius, kOpenRadius};
};

}  // namespace orvane

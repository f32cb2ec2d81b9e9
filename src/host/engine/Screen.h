#pragma once

#include "host/core/Math.h"
#include "host/core/Service.h"

namespace orvane {

// The logical screen, which the window scales and letterboxes. Screen points are its pixels from the bottom
// left.
class Screen : public Service<Screen> {
 public:
  static constexpr float kDesignHeight = 1600;

  explicit Screen(glm::ivec2 size) : m_Size(size) {}

  static int Width() { return Get().m_Size.x; }
  static int Height() { return Get().m_Size.y; }
  static Vec2 Size() { return Get().m_Size; }
  // In design pixels, the unit of every canvas.
  static Vec2 DesignSize() { return Size() * (kDesignHeight / Size().y); }
  // A window has no notch.
  static Rect SafeArea() { return {{0, 0}, Size()}; }

 private:
  glm::ivec2 m_Size;
};

}  // namespace orvane

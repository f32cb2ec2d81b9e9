/*
 * Turns shapes into tinted quads and clip boxes for the window. Place multiplies in the view of
 * that moment, so SetView has to come first, and a later SetView leaves the current placement as
 * it was.
 */
#include "host/draw/Painter.h"

#include <glm/common.hpp>

#include "host/draw/Sprite.h"
#include "host/engine/Screen.h"

namespace orvane {

void Painter::SetView(const Affine& worldToScreen) {
  // Flips y, as screen positions count upwards here and picture rows downwards: at a height of
  // 720, y 100 lands on row 620.
  m_View = Affine{{1, 0}, {0, -1}, {0, Screen::Size().y}} * worldToScreen;
}

void Painter::SetClip(const std::optional<Rect>& screenArea) {
  if (!screenArea) return m_Window.SetClip(std::nullopt);
  // Corners are rounded rather than sizes, so areas that share an edge still meet. At a height of
  // 720, (10, 20) to (110, 70) becomes x 10, y 650, 100 wide, 50 high.
  const glm::ivec2 min = glm::round(screenArea->min), max = glm::round(screenArea->max);
  m_Window.SetClip(PixelBox{min.x, Screen::Height() - max.y, max.x - min.x, max.y - min.y});
}

void Painter::Box(const Sprite& sprite, const Rect& area, VertexColor color) {
  Box(sprite.texture.get(), area, sprite.uv, color, color);
}

void Painter::Ribbon(const Sprite* sprite, std::span<const Rib> ribs, Color tint, bool additive) {
  // Half a texel in from the sprite's ends, so that the repeats join without a seam.
  Rect uv;
  if (sprite)
    uv = {sprite->uv.min + Vec2(sprite->texel.x / 2, 0), sprite->uv.max - Vec2(sprite->texel.x / 2, 0)};
  const auto piece = [&](const Rib& from, const Rib& to, float repeat) {
    const float u0 = Lerp(uv.min.x, uv.max.x, from.u - repeat), u1 = Lerp(uv.min.x, uv.max.x, to.u - repeat);
    const VertexColor c0 = Shade(from.color * tint, additive), c1 = Shade(to.color * tint, additive);
    Quad(sprite ? sprite->texture.get() : nullptr, {from.right, c0, {u0, uv.min.y}},
         {to.right, c1, {u1, uv.min.y}}, {to.left, c1, {u1, uv.max.y}}, {from.left, c0, {u0, uv.max.y}});
  };

  // An atlas cannot wrap, so a piece is cut wherever a repeat ends.
  for (size_t i = 1; i < ribs.size(); ++i) {
    Rib from = ribs[i - 1];
    const Rib& to = ribs[i];
    // With floor, a negative `u` works too: -0.25 lies in repeat -1, at 0.75 of the sprite.
    float repeat = std::floor(from.u);
    // From 0.5 to 2.25 this cuts at 1 and 2, making three pieces. Each `t` is measured from the
    // last cut: 0.5 / 1.75, then 1 / 1.25. The strict comparison avoids an empty piece at a whole
    // number, and equal `u` values never reach the division.
    for (; repeat + 1 < to.u; ++repeat) {
      const float t = (repeat + 1 - from.u) / (to.u - from.u);
      const Rib cut{Lerp(from.left, to.left, t), Lerp(from.right, to.right, t), repeat + 1,
                    Lerp(from.color, to.color, t)};
      piece(from, cut, repeat);
      from = cut;
    }
    piece(from, to, repeat);
  }
}

}  // namespace orvane

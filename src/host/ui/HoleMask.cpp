/*
 * Builds the mask from spokes that run outwards from the hole's edge, each with a clear, a dark
 * and a far dark vertex. Quads between neighbouring spokes form the soft edge and the darkness
 * beyond it.
 */
#include "host/ui/HoleMask.h"

#include "host/draw/Camera.h"
#include "host/draw/Painter.h"

namespace orvane {
namespace {

constexpr int kPiecesPerCorner = 16;
constexpr float kSoftEdge = 10;
constexpr float kCornerRadius = 20;
constexpr float kBeyondScreen = 4000;

}  // namespace

ORVANE_COMPONENT(HoleMask);

// Both shapes are a box grown by a radius; the darkness is two rings around that, the inner one fading in.
void HoleMask::Draw(Painter& painter) const {
  Rect core{m_Center, m_Center};
  float radius = std::max(m_Radius, 0.0f);
  if (m_Shape == Shape::Rectangle) {
    const Rect hole{{m_Rectangle.x, m_Rectangle.y}, {m_Rectangle.z, m_Rectangle.w}};
    radius = std::clamp(std::min(hole.Width(), hole.Height()) / 2, 0.0f, kCornerRadius);
    // The inset makes room for the radius: a 30 by 100 hole gets radius 15 and a core of width 0.
    core = {hole.min + radius, hole.max - radius};
  }

  constexpr float kUnit = 1 / Camera::kPixelsPerCanvasUnit;
  // Only the unit scale is placed, so the node's own transform does not move the hole.
  painter.Place({{kUnit, 0}, {0, kUnit}, {}});
  const VertexColor dark = painter.Shade(GetColor()), clear{};
  const auto spoke = [&](int index) {
    // Each corner has 17 spokes, from 0 to 90 degrees inclusive. The quad between one corner's
    // last spoke and the next one's first is a straight side, and index 68 wraps to 0 to close the
    // ring.
    const int corner = index / (kPiecesPerCorner + 1) % 4, piece = index % (kPiecesPerCorner + 1);
    const Vec2 from(corner == 0 || corner == 3 ? core.max.x : core.min.x,
                    corner < 2 ? core.max.y : core.min.y);
    const Vec2 ray =
        UnitVector(90 * (static_cast<float>(corner) + static_cast<float>(piece) / kPiecesPerCorner));
    return std::array<Vertex, 3>{{{from + ray * radius, clear, {}},
                                  {from + ray * (radius + kSoftEdge), dark, {}},
                                  {from + ray * (radius + kBeyondScreen), dark, {}}}};
  };
  for (int index = 0; index < 4 * (kPiecesPerCorner + 1); ++index) {
    const auto a = spoke(index), b = spoke(index + 1);
    for (int ring = 0; ring < 2; ++ring) painter.Quad(nullptr, a[ring], a[ring + 1], b[ring + 1], b[ring]);
  }
}

}  // namespace orvane

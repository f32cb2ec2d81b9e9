/*
 * Draws a band of repeated sprites along a Bezier curve, layer by layer. Draw builds the ribs for
 * a layer when it first needs them and keeps them in m_Ribs. Whatever changes the style, detail or
 * points must clear that cache, as the setters do, or the old shape stays on show.
 */
#include "host/draw/SplineStrip.h"

namespace orvane {
namespace {

// In the strip's own units. Curves are cut into pieces of about this length, until the cap below
// takes over.
constexpr float kLongestPiece = 0.08f;
constexpr float kMostPiecesPerSpan = 400;

}  // namespace

ORVANE_COMPONENT(SplineStrip);

void StripStyle::StripLayer::DeclareFields(Fields& fields) {
  fields.Required("sprite", sprite);
  fields.Optional("color", color);
  fields.Optional("offset", offset);
}

void StripStyle::DeclareFields(Fields& fields) { fields.Required("layers", layers); }

void SplineStrip::DeclareFields(Fields& fields) {
  FieldDrawable::DeclareFields(fields);
  fields.Optional("style", m_Style);
}

void SplineStrip::SetStyle(AssetRef<StripStyle> style) {
  m_Style = std::move(style);
  m_Ribs.clear();
}

void SplineStrip::SetDetail(int detail) {
  // At least 1, because BuildRibs divides by the number of pieces.
  m_Detail = std::max(detail, 1);
  m_Ribs.clear();
}

void SplineStrip::SetPoints(std::vector<StripPoint> points) {
  m_Points = std::move(points);
  m_Ribs.clear();
}

void SplineStrip::SetPoint(int index, const StripPoint& point) {
  m_Points.at(index) = point;
  m_Ribs.clear();
}

void SplineStrip::Draw(Painter& painter) const {
  if (!m_Style || m_Points.size() < 2) return;
  painter.Place(Node().LocalToWorld());
  for (size_t i = 0; i < m_Style->layers.size(); ++i) {
    const StripStyle::StripLayer& layer = m_Style->layers[i];
    // Layers are built in order, so the cache's size is the index of the next one missing. A layer
    // without a sprite stores an empty list, which keeps the indices in step and draws nothing.
    if (i == m_Ribs.size()) m_Ribs.push_back(BuildRibs(layer));
    painter.Ribbon(layer.sprite.get(), m_Ribs[i], GetColor() * layer.color, false);
  }
}

std::vector<Painter::Rib> SplineStrip::BuildRibs(const StripStyle::StripLayer& layer) const {
  if (!layer.sprite) return {};
  const Vec2 tile = layer.sprite->size / Sprite::kPixelsPerFieldUnit;
  const Vec2 offset = layer.offset / Sprite::kPixelsPerFieldUnit;

  std::vector<Painter::Rib> ribs;
  Vec2 last = m_Points[0].position;
  float repeats = 0;
  for (size_t span = 1; span < m_Points.size(); ++span) {
    const StripPoint &from = m_Points[span - 1], &to = m_Points[span];
    const Vec2 p0 = from.position, p1 = from.position + from.rightTangent;
    const Vec2 p2 = to.position + to.leftTangent, p3 = to.position;
    // Clamping lets the direction be sampled just beyond either end, where it becomes a one-sided
    // difference.
    const auto at = [&](float t) { return CubicBezier(p0, p1, p2, p3, Clamp01(t)); };
    // The path through the control points is never shorter than the curve, so it serves as a cheap
    // upper bound. A reach of 1 asks for 12 pieces, which the default detail raises to 16; a reach
    // of 40 is capped at 400.
    const float reach = glm::distance(p0, p1) + glm::distance(p1, p2) + glm::distance(p2, p3);
    const int pieces =
        std::max(m_Detail, static_cast<int>(std::min(kMostPiecesPerSpan, reach / kLongestPiece)));
    // Later spans skip their first rib, which would repeat the last one of the span before.
    for (int i = span == 1 ? 0 : 1; i <= pieces; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(pieces);
      const Vec2 point = at(t), along = Direction(at(t + 0.005f) - at(t - 0.005f));
      // The floor keeps the division by the tile's length, below, away from zero.
      const float height = std::max(Lerp(from.height, to.height, t), 0.01f);
      const Vec2 side = Vec2(-along.y, along.x) * (tile.y * height / 2);
      // A tile's length grows with the height, so the sprite keeps its proportions. A tile 0.5
      // wide at height 2 repeats once per unit.
      repeats += glm::distance(std::exchange(last, point), point) / (tile.x * height);
      ribs.push_back({point + offset + side, point + offset - side, repeats, {}});
    }
  }
  // A whole number of repeats lets the next strip carry the pattern on.
  const float stretch = repeats > 0 ? std::max(std::round(repeats), 1.0f) / repeats : 0;
  for (Painter::Rib& rib : ribs) rib.u *= stretch;
  return ribs;
}

}  // namespace orvane

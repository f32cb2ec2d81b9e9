/*
 * Draws a line through points as textured ribbons, one for each material layer. SetMaterials turns
 * materials into layers that hold their own texture offset and repeat count, and OnCreate fills
 * them from the template's list. Draw sets the painter's space once, then DrawLayer measures the
 * whole line and sends the painter one two-rib ribbon for each segment.
 */
#include "host/draw/LineRenderer.h"

#include "host/core/Time.h"
#include "host/draw/Painter.h"

namespace orvane {

ORVANE_COMPONENT(LineRenderer);

void Material::DeclareFields(Fields& fields) {
  fields.Optional("sprite", sprite);
  fields.Optional("color", color);
  fields.Optional("additive", additive);
  fields.Optional("width", width);
  fields.Optional("tile", tile);
  fields.Optional("scroll", scroll);
}

void LineRenderer::DeclareFields(Fields& fields) {
  FieldDrawable::DeclareFields(fields);
  fields.Optional("materials", m_TemplateMaterials);
  fields.Optional("points", m_Points);
  fields.Optional("worldSpace", m_WorldSpace);
  fields.Optional("width", m_Width);
  fields.Optional("startColor", m_StartColor);
  fields.Optional("endColor", m_EndColor);
}

float LineRenderer::Length() const {
  float length = 0;
  for (size_t i = 1; i < m_Points.size(); ++i) length += glm::distance(m_Points[i - 1], m_Points[i]);
  return length;
}

void LineRenderer::SetGradient(Color start, Color end) {
  m_StartColor = start;
  m_EndColor = end;
}

// Layers are rebuilt from scratch, so offsets and repeat counts go back to 0 and 1. Set those
// after this call, not before.
void LineRenderer::SetMaterials(const std::vector<AssetRef<Material>>& materials) {
  m_Layers.clear();
  for (const auto& material : materials) m_Layers.push_back({material});
}

void LineRenderer::Draw(Painter& painter) const {
  painter.Place(m_WorldSpace ? Affine() : Node().LocalToWorld());
  for (const MaterialLayer& layer : m_Layers) {
    if (layer.material) DrawLayer(painter, layer);
  }
}

void LineRenderer::DrawLayer(Painter& painter, const MaterialLayer& layer) const {
  const Material& material = *layer.material;
  const Sprite* sprite = material.sprite.get();
  const float length = Length(), width = m_Width * material.width;
  if (length <= 0 || width <= 0) return;
  const float repeats = material.tile && sprite ? length / (width * sprite->size.x / sprite->size.y)
                                                : std::max(layer.repeats, 0.0f);
  // Whole repeats look alike, so only the fraction is kept. Offset 0.25 and scroll 0.5 at time 3
  // give -1.25, kept as -0.25; Ribbon copes with negative values by using floor.
  const auto start = static_cast<float>(std::fmod(layer.offset - material.scroll * Time::Now(), 1.0));

  float share = 0;
  for (size_t i = 1; i < m_Points.size(); ++i) {
    const Vec2 from = m_Points[i - 1], to = m_Points[i];
    const Vec2 along = Direction(to - from);
    // The direction turned a quarter to the left, half a width long, so adding it gives the rib's
    // left edge.
    const Vec2 side = Vec2(-along.y, along.x) * (width / 2);
    const auto rib = [&](Vec2 point, float t) {
      return Painter::Rib{point + side, point - side, start + repeats * t, Lerp(m_StartColor, m_EndColor, t)};
    };
    // Shares are of the whole line, so gradient and pattern run on across the points. Segments 1
    // and 3 long give shares 0, 0.25 and 1.
    const float nextShare = share + glm::distance(from, to) / length;
    painter.Ribbon(sprite, std::array{rib(from, share), rib(to, nextShare)}, GetColor() * material.color,
                   material.additive);
    share = nextShare;
  }
}

}  // namespace orvane

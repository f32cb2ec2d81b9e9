/*
 * Draws a sprite or plain box in one of three ways: as a single box, as a nine-slice, or as a
 * radial fan. Draw first finds the area, which may be narrowed to the sprite's aspect, and then
 * the share of it that is filled. A partial radial fill takes precedence over the border, so it is
 * drawn without slices. Size is taken from the sprite only while the rect has none of its own.
 */
#include "host/ui/Image.h"

#include <glm/common.hpp>

#include "host/draw/Painter.h"

namespace orvane {
namespace {

Rect PartOf(const Rect& whole, const Rect& share) {
  // Shares are fractions of the whole: 0.25 to 0.5 of a span from 10 to 30 is 15 to 20.
  return {whole.min + whole.Size() * share.min, whole.min + whole.Size() * share.max};
}

}  // namespace

ORVANE_COMPONENT(Image);

void Image::DeclareFields(Fields& fields) {
  Graphic::DeclareFields(fields);
  fields.Optional("sprite", m_Sprite);
  fields.Optional("preserveAspect", m_PreserveAspect);
  fields.Optional("additive", m_Additive);
  fields.Optional("borderScale", m_BorderScale);
  fields.Optional("fill", m_FillAmount);
  fields.Optional("fillFrom", m_FillOrigin);
}

void Image::OnCreate() {
  m_IsPlainBox = !m_Sprite && GetColor() != Color();
  TakeSizeIfNone();
}

void Image::TakeSizeIfNone() {
  const RectTransform& rect = GetRect();
  // With separate anchors a zero size delta means that the rect stretches with its parent, so it
  // is left alone.
  if (rect.SizeDelta() == Vec2(0) && rect.AnchorMin() == rect.AnchorMax()) SetNativeSize();
}

void Image::SetSprite(AssetRef<Sprite> sprite) {
  m_Sprite = std::move(sprite);
  // From here on a missing sprite shows nothing, even if the image began as a plain box.
  m_IsPlainBox = false;
  TakeSizeIfNone();
}

void Image::SetNativeSize() {
  if (m_Sprite) GetRect().SetSize(m_Sprite->size);
}

void Image::Draw(Painter& painter) const {
  const Rect area = Area();
  if ((!m_Sprite && !m_IsPlainBox) || m_FillAmount <= 0 || area.Width() <= 0 || area.Height() <= 0) return;
  painter.Place(Node().LocalToWorld());
  const Rect share = FilledShare();
  // The comparison relies on the radial origins being last in FillOrigin.
  if (m_FillAmount < 1 && m_FillOrigin >= FillOrigin::Clockwise) return DrawRadial(painter, area);
  if (m_Sprite && m_Sprite->border != Vec4(0)) return DrawSliced(painter, area, PartOf(area, share));
  const VertexColor color = painter.Shade(GetColor(), m_Additive);
  painter.Box(m_Sprite ? m_Sprite->texture.get() : nullptr, PartOf(area, share),
              m_Sprite ? PartOf(m_Sprite->uv, share) : Rect(), color, color);
}

Rect Image::Area() const {
  const Rect& rect = GetRect().LocalRect();
  if (!m_PreserveAspect || !m_Sprite) return rect;
  const Vec2 room = rect.Size() / m_Sprite->size;
  // The tighter side decides: a 100 by 50 sprite in a 300 by 100 rect has room (3, 2) and is drawn
  // at 200 by 100, placed around the pivot.
  const Vec2 size = m_Sprite->size * std::min(room.x, room.y), pivot = GetRect().Pivot();
  return {-size * pivot, size * (1.0f - pivot)};
}

Rect Image::FilledShare() const {
  switch (m_FillOrigin) {
    case FillOrigin::Right: return {{1 - m_FillAmount, 0}, {1, 1}};
    case FillOrigin::Bottom: return {{0, 0}, {1, m_FillAmount}};
    case FillOrigin::Top: return {{0, 1 - m_FillAmount}, {1, 1}};
    default: return {{0, 0}, {m_FillAmount, 1}};
  }
}

void Image::DrawSliced(Painter& painter, const Rect& area, const Rect& filled) const {
  const Sprite& sprite = *m_Sprite;
  // The border is stored as left, top, right, bottom, while low and high pair left with bottom and
  // right with top.
  const Vec2 low(sprite.border.x, sprite.border.w), high(sprite.border.z, sprite.border.y);
  // Corners that do not fit the rect shrink evenly, so that they stay round; a nearly empty bar squeezes
  // them.
  const Vec2 ends = glm::max(low + high, 0.001f), room = area.Size() / ends;
  // With borders of 20 all round, a 100 by 30 area gives scale 0.75 and corners of 15. Filled to a
  // width of 20, the x scale drops to 0.5, so corners become 10 wide and stay 15 high.
  const Vec2 scale = glm::min(filled.Size() / ends, std::min({room.x, room.y, m_BorderScale}));

  const Vec2 points[] = {filled.min, filled.min + low * scale, filled.max - high * scale, filled.max};
  const Vec2 uvs[] = {sprite.uv.min, sprite.UvAt(low / sprite.size), sprite.UvAt(1.0f - high / sprite.size),
                      sprite.uv.max};
  const VertexColor color = painter.Shade(GetColor(), m_Additive);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect cell{{points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}};
      if (cell.Width() <= 0 || cell.Height() <= 0) continue;
      painter.Box(sprite.texture.get(), cell, {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, color,
                  color);
    }
  }
}

void Image::DrawRadial(Painter& painter, const Rect& area) const {
  const VertexColor color = painter.Shade(GetColor(), m_Additive);
  const auto vertex = [&](Vec2 share) {
    return Vertex{area.min + area.Size() * share, color, m_Sprite ? m_Sprite->UvAt(share) : Vec2()};
  };
  const auto onEdge = [&](float eighths) {
    const Vec2 ray = UnitVector(90 + eighths * (m_FillOrigin == FillOrigin::Clockwise ? -45 : 45));
    // Dividing by the larger component pushes the ray out to the edge of the square: at 45 degrees
    // it becomes (1, 1), the top right corner.
    return vertex(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
  };
  const Vertex center = vertex(Vec2(0.5f));
  const float end = m_FillAmount * 8;
  // Steps of an eighth put a vertex on every corner passed. A fill of 0.3 ends at 2.4, which gives
  // two whole pieces and one of 0.4.
  for (int eighth = 0; eighth < end; ++eighth) {
    // The centre is used twice, which turns the quad into a triangle.
    painter.Quad(m_Sprite ? m_Sprite->texture.get() : nullptr, center, onEdge(eighth),
                 onEdge(std::min(eighth + 1.0f, end)), center);
  }
}

}  // namespace orvane

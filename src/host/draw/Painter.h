#pragma once

#include <span>

#include "host/core/Math.h"
#include "host/draw/Window.h"

namespace orvane {

class GlyphAtlas;
struct Sprite;

// What drawables draw with: it places, tints and batches their quads.
class Painter {
 public:
  // A cross-section of a ribbon. `u` counts repeats of the sprite and must not fall along the ribbon.
  struct Rib {
    Vec2 left, right;
    float u;
    Color color;
  };

  Painter(Window& window, GlyphAtlas& glyphs) : m_Window(window), m_Glyphs(glyphs) {}

  void SetView(const Affine& worldToScreen);
  void SetTint(Color tint) { m_Tint = tint; }
  void SetClip(const std::optional<Rect>& screenArea);

  // The space of the points given from here on.
  void Place(const Affine& localToWorld) { m_Placement = m_View * localToWorld; }
  GlyphAtlas& Glyphs() const { return m_Glyphs; }

  VertexColor Shade(Color color, bool additive = false) const {
    color = color * m_Tint;
    const float alpha = Clamp01(color.a) * 255;
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is a call for every vertex.
    const auto byte = [alpha](float share) { return static_cast<uint8_t>(Clamp01(share) * alpha + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(additive ? 0 : 1)};
  }

  // A null texture is plain colour.
  void Quad(const Texture* texture, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    Vertex* corner = m_Window.AddQuad(texture);
    for (const Vertex* source : {&a, &b, &c, &d}) {
      *corner++ = {m_Placement.Apply(source->position), source->color, source->uv};
    }
  }
  void Box(const Texture* texture, const Rect& area, const Rect& uv, VertexColor bottom, VertexColor top) {
    Quad(texture, {area.min, bottom, uv.min}, {{area.max.x, area.min.y}, bottom, {uv.max.x, uv.min.y}},
         {area.max, top, uv.max}, {{area.min.x, area.max.y}, top, {uv.min.x, uv.max.y}});
  }
  void Box(const Sprite& sprite, const Rect& area, VertexColor color);
  // Repeats the sprite from left to right along the ribs, its top edge on their left.
  void Ribbon(const Sprite* sprite, std::span<const Rib> ribs, Color tint, bool additive);

 private:
  Window& m_Window;
  GlyphAtlas& m_Glyphs;
  Affine m_View;
  Affine m_Placement;
  Color m_Tint;
};

}  // namespace orvane

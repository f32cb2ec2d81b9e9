#pragma once

#include "host/content/Content.h"
#include "host/core/Math.h"

namespace orvane {

class Texture;

// A picture within an atlas. Sizes are design pixels.
struct Sprite {
  static constexpr float kPixelsPerFieldUnit = 122.6f;

  std::string address;
  std::shared_ptr<const Texture> texture;
  Rect uv;  // `min` is the picture's bottom left corner.
  Vec2 texel;
  Vec2 size;
  Vec2 pivot{0.5f, 0.5f};
  Vec4 border;  // Nine-slice: left, top, right, bottom.

  static AssetRef<Sprite> Load(const AssetSource& source);

  Rect AroundPivot() const { return {-size * pivot, size * (Vec2(1) - pivot)}; }
  // `share` runs from (0, 0) at the bottom left to (1, 1).
  Vec2 UvAt(Vec2 share) const { return uv.min + uv.Size() * share; }
};

// The glyphs behind a text's <sprite=N> tags.
struct SpriteSet {
  std::vector<AssetRef<Sprite>> sprites;
  // The Nth of these characters is also drawn as sprite N, so plain numbers can use the set.
  // A blank skips a sprite.
  std::string characters;
  float scale = 1;    // The first sprite's height, as a share of the font size.
  float spacing = 0;  // In the sprites' own pixels; negative lets their outlines overlap.

  void DeclareFields(Fields& fields);
};

}  // namespace orvane

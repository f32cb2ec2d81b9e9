#pragma once

#include <compare>
#include <deque>
#include <glm/vec2.hpp>
#include <map>

#include "host/draw/Texture.h"

namespace orvane {

class Font;
class Window;

// The glyphs drawn so far, white on clear, packed into textures of one window.
class GlyphAtlas {
 public:
  struct Key {
    char32_t character;
    int size;
    float thicken = 0;  // pixels added all round
    float drop = 0;     // a second copy this much lower
    auto operator<=>(const Key&) const = default;
  };
  // Corners are pixels from the pen's position on the baseline, y up.
  struct Glyph {
    const Texture* texture = nullptr;  // null for a blank
    glm::vec2 bottomLeft{0}, topRight{0};
    glm::vec2 uvBottomLeft{0}, uvTopRight{0};
  };

  GlyphAtlas(Font& font, Window& window) : m_Font(font), m_Window(window) {}

  const Glyph& Find(const Key& key);

 private:
  Glyph Add(const Key& key);
  glm::ivec2 Allocate(glm::ivec2 size);

  Font& m_Font;
  Window& m_Window;
  std::map<Key, Glyph> m_Glyphs;
  std::deque<Texture> m_Pages;
  glm::ivec2 m_Cursor{0};
  int m_ShelfHeight = 0;
};

}  // namespace orvane

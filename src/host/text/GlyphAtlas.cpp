/*
 * Draws each glyph when it is first asked for and returns the stored entry from then on. Add has
 * the font rasterise the glyph, grows it if the key says so, uploads it where Allocate found room
 * and works out its corners. Entries point to their page, which works because a deque leaves its
 * elements in place when pages are appended.
 */
#include "host/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/draw/Window.h"
#include "host/text/Font.h"

namespace orvane {
namespace {

constexpr int kPageSize = 1024;
// Clear texels around a glyph keep its neighbours out when sampling falls between texels.
constexpr int kMargin = 1;
// Glyphs have two texels to the pixel, so they stay smooth between pixels and while a pop-up zooms.
constexpr float kOversampling = 2;
constexpr float kLargestGlyph = 256;

}  // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Find(const Key& key) {
  const auto found = m_Glyphs.find(key);
  return found != m_Glyphs.end() ? found->second : m_Glyphs.emplace(key, Add(key)).first->second;
}

GlyphAtlas::Glyph GlyphAtlas::Add(const Key& key) {
  // Size 100 is drawn at 200 pixels, but size 400 has density 0.64 and is drawn at 256.
  const float density = std::min(kOversampling, kLargestGlyph / static_cast<float>(key.size));
  GlyphShape shape = m_Font.Rasterise(key.character, static_cast<int>(std::lround(key.size * density)));
  // Find stores the blank as well, so it is not rasterised again.
  if (shape.coverage.empty()) return {};
  if (key.thicken > 0 || key.drop > 0) {
    shape = shape.Grown(key.thicken * density, static_cast<int>(std::lround(key.drop * density)));
  }

  const glm::ivec2 size = shape.size + 2 * kMargin;
  Bitmap pixels{size.x, size.y, std::vector<std::uint8_t>(4 * size.x * size.y)};
  for (int y = 0; y < shape.size.y; ++y) {
    for (int x = 0; x < shape.size.x; ++x) {
      const auto value = static_cast<std::uint8_t>(std::lround(shape.coverage[y * shape.size.x + x] * 255));
      // All four channels get the coverage, which is white premultiplied by alpha.
      std::fill_n(&pixels.rgba[4 * ((y + kMargin) * size.x + x + kMargin)], 4, value);
    }
  }
  // Must come before m_Pages.back() is used, since it may append a page.
  const glm::ivec2 at = Allocate(size);
  m_Window.Patch(m_Pages.back(), at, pixels);

  const glm::ivec2 origin = shape.origin + kMargin;
  // Bitmap rows run down while corners run up, hence the swapped v. Size (20, 24), origin (3, 18)
  // and density 2 give corners (-1.5, -3) and (8.5, 9).
  return {&m_Pages.back(), glm::vec2(-origin.x, origin.y - size.y) / density,
          glm::vec2(size.x - origin.x, origin.y) / density, glm::vec2(at.x, at.y + size.y) / float{kPageSize},
          glm::vec2(at.x + size.x, at.y) / float{kPageSize}};
}

glm::ivec2 GlyphAtlas::Allocate(glm::ivec2 size) {
  // Starts a new shelf below the tallest glyph of the full one.
  if (m_Cursor.x + size.x > kPageSize) m_Cursor = {0, m_Cursor.y + std::exchange(m_ShelfHeight, 0)};
  if (m_Pages.empty() || m_Cursor.y + size.y > kPageSize) {
    m_Pages.emplace_back(
        [] { return Bitmap{kPageSize, kPageSize, std::vector<std::uint8_t>(4 * kPageSize * kPageSize)}; });
    m_Cursor = {0, 0};
    m_ShelfHeight = 0;
  }
  const glm::ivec2 at = m_Cursor;
  m_Cursor.x += size.x;
  m_ShelfHeight = std::max(m_ShelfHeight, size.y);
  return at;
}

}  // namespace orvane

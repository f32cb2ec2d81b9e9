/*
 * Measures advances and turns single glyphs into cropped coverage maps through SDL_ttf. Measuring
 * and drawing have a face each, so setting a size for drawing leaves the measuring size alone; the
 * drawing face is opened by the first Rasterise. Grown takes such a map and returns a larger one
 * with the pen position moved to match.
 */
#include "host/text/Font.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <stdexcept>

namespace orvane {
namespace {

// Advances come in whole pixels, so a large size keeps the shares precise: 563 pixels give 0.563.
constexpr int kMeasuringSize = 1000;

}  // namespace

struct Font::Face {
  Face() {
    TTF_Init();
    font = TTF_OpenFontIndex(kFile, kMeasuringSize, kSimplifiedChineseFace);
    if (!font) {
      // The destructor does not run when the constructor throws, so the TTF_Init above is balanced
      // here.
      TTF_Quit();
      throw std::runtime_error(fmt::format("Cannot open {} (package fonts-noto-cjk)", kFile));
    }
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
  }
  ~Face() {
    TTF_CloseFont(font);
    TTF_Quit();
  }
  TTF_Font* font;
};

Font::Font() : m_Measuring(std::make_unique<Face>()) {}
// Defined here because unique_ptr needs the complete Face to delete it.
Font::~Font() = default;

float Font::Advance(char32_t character) {
  // One lookup both finds and inserts, so each character is measured once.
  const auto [entry, added] = m_Advances.try_emplace(character);
  if (added) {
    int advance = 0;
    TTF_GlyphMetrics32(m_Measuring->font, character, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

GlyphShape Font::Rasterise(char32_t character, int pixelSize) {
  if (!m_Drawing) m_Drawing = std::make_unique<Face>();
  TTF_Font* font = m_Drawing->font;
  TTF_SetFontSize(font, pixelSize);
  // The colour is white throughout, so the alpha channel alone carries the coverage.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
      TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
  if (!line) return {};
  const auto alpha = [&](int x, int y) {
    return static_cast<const Uint32*>(line->pixels)[y * line->pitch / 4 + x] >> 24;
  };

  // The box starts inside out, so the first inked pixel sets both corners. If `last` is still -1
  // afterwards, as for a space, the glyph is blank.
  glm::ivec2 first(line->w, line->h), last(-1);
  for (int y = 0; y < line->h; ++y) {
    for (int x = 0; x < line->w; ++x) {
      if (alpha(x, y) == 0) continue;
      first = glm::min(first, {x, y});
      last = glm::max(last, {x, y});
    }
  }
  if (last.x < 0) return {};

  int left = 0;
  TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, nullptr, nullptr);
  // A glyph reaching left of the pen shifts the pen into the surface. With left -2, ascent 30 and
  // first (0, 8) the origin is (2, 22).
  GlyphShape shape{last - first + 1, glm::ivec2(std::max(-left, 0), TTF_FontAscent(font)) - first, {}};
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) shape.coverage.push_back(static_cast<float>(alpha(x, y)) / 255);
  }
  return shape;
}

// Stamps a soft disc on every pixel of the edge; a partly covered pixel reaches that much less far.
GlyphShape GlyphShape::Grown(float radius, int drop) const {
  const int reach = static_cast<int>(std::ceil(radius));
  const int span = 2 * reach + 1;
  // Holds the radius less the distance from the centre, to which a pixel's coverage is added
  // later. With radius 1.5, a full pixel gives 0.5 at distance 2 and a half covered one gives 0.
  std::vector<float> disc;
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) disc.push_back(radius - static_cast<float>(std::hypot(x, y)));
  }

  GlyphShape grown{size + glm::ivec2(2 * reach, 2 * reach + drop), origin + reach, {}};
  const int stride = grown.size.x;
  grown.coverage.resize(stride * grown.size.y);
  const auto at = [&](int x, int y) {
    return x < 0 || y < 0 || x >= size.x || y >= size.y ? 0.0f : coverage[y * size.x + x];
  };
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const float covered = at(x, y);
      if (covered == 0) continue;
      // A full pixel with four full neighbours is inside the shape; it only marks itself and
      // leaves the spreading to the edge.
      if (std::min({covered, at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)}) == 1) {
        grown.coverage[(y + reach) * stride + x + reach] = 1;
        continue;
      }
      for (int row = 0; row < span; ++row) {
        float* target = &grown.coverage[(y + row) * stride + x];
        const float* stamp = &disc[row * span];
        // The larger value wins, so overlapping stamps do not add up, and negative stamp values
        // leave the target as it is.
        for (int i = 0; i < span; ++i) target[i] = std::max(target[i], std::min(stamp[i] + covered, 1.0f));
      }
    }
  }
  // Runs from the bottom up, so the rows it reads are still without the copy; from the top down
  // the copy would be copied again.
  for (int i = stride * grown.size.y - 1; i >= stride * drop; --i) {
    grown.coverage[i] = std::max(grown.coverage[i], grown.coverage[i - stride * drop]);
  }
  return grown;
}

}  // namespace orvane

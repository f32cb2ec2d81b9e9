#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

namespace orvane {

// How much of each pixel a glyph covers, from 0 to 1, rows from the top.
struct GlyphShape {
  glm::ivec2 size{0};
  glm::ivec2 origin{0};  // the pen's position on the baseline, from the top left
  std::vector<float> coverage;

  // The shape thickened by `radius` all round, together with a copy of that `drop` rows lower.
  GlyphShape Grown(float radius, int drop) const;
};

// The game's typeface, Noto Sans CJK SC Bold. Measuring needs no window.
class Font {
 public:
  // Shares of the font size. The baseline lies below the middle of a line, so that ideographs are centred.
  static constexpr float kBaselineBelowMiddle = 0.38f;
  static constexpr const char* kFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
  static constexpr int kSimplifiedChineseFace = 2;

  // Throws std::runtime_error when the typeface is not installed.
  Font();
  ~Font();

  // As a share of the font size.
  float Advance(char32_t character);
  GlyphShape Rasterise(char32_t character, int pixelSize);

 private:
  struct Face;
  std::unique_ptr<Face> m_Measuring;
  std::unique_ptr<Face> m_Drawing;
  std::unordered_map<char32_t, float> m_Advances;
};

}  // namespace orvane

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace orvane {

// A text broken into lines. With `tags` it understands <sprite=N> and <color=#RRGGBB>...</color>.
class TextLayout {
 public:
  struct Item {
    char32_t character = 0;
    int sprite = -1;  // an inline sprite instead of a character
    std::optional<std::uint32_t> rgb;
    float x = 0;
    float width = 0;
    int line = 0;
  };
  using Measure = std::function<float(const Item&)>;

  void Parse(std::string_view text, bool tags);
  // Lines break at blanks and between ideographs, but never before closing punctuation.
  void Arrange(const Measure& widthOf, float maxWidth);

  const std::vector<Item>& Items() const { return m_Items; }
  const std::vector<float>& LineWidths() const { return m_LineWidths; }
  float Width() const;

 private:
  bool MayBreakBefore(std::size_t index) const;

  std::vector<Item> m_Items;
  std::vector<float> m_LineWidths;
};

}  // namespace orvane

/*
 * Turns a text into items placed on lines. Parse makes an item of each character or sprite and
 * gives characters the colour in force; Arrange then measures the items and fills in their x,
 * their line and the line widths. Arrange can be repeated with another measure or width, but after
 * a new Parse the line widths are those of the former text until it runs.
 */
#include "host/text/TextLayout.h"

#include <algorithm>
#include <charconv>

#include "host/text/Utf8.h"

namespace orvane {
namespace {

// The blank is listed too, so a run of blanks stays on the line it follows.
constexpr std::u32string_view kNeverFirst = U" ，。、；：？！）》」』】”’…,.;:?!)%";
constexpr std::u32string_view kNeverLast = U"（《「『【“‘(";

bool IsIdeographic(char32_t character) { return character >= 0x2E80; }

// Takes `opening`, a number and '>' from the front of the text, if they are there.
std::optional<std::uint32_t> TakeTag(std::string_view& text, std::string_view opening, int base) {
  // On failure the text is left untouched, so Parse goes on to show a malformed tag as ordinary
  // characters.
  if (!text.starts_with(opening)) return std::nullopt;
  std::uint32_t number = 0;
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data() + opening.size(), end, number, base);
  if (error != std::errc() || rest == end || *rest != '>') return std::nullopt;
  text = {rest + 1, end};
  return number;
}

}  // namespace

void TextLayout::Parse(std::string_view text, bool tags) {
  constexpr std::string_view kEndColor = "</color>";
  m_Items.clear();
  std::optional<std::uint32_t> rgb;
  while (!text.empty()) {
    if (tags && text.front() == '<') {
      if (const auto sprite = TakeTag(text, "<sprite=", 10)) {
        m_Items.push_back({.sprite = static_cast<int>(*sprite)});
        continue;
      }
      if (const auto color = TakeTag(text, "<color=#", 16)) {
        rgb = color;
        continue;
      }
      if (text.starts_with(kEndColor)) {
        text.remove_prefix(kEndColor.size());
        rgb.reset();
        continue;
      }
    }
    const char32_t character = TakeCharacter(text);
    // Drops control characters such as tabs and carriage returns, but keeps line feeds.
    if (character >= ' ' || character == '\n') m_Items.push_back({.character = character, .rgb = rgb});
  }
}

void TextLayout::Arrange(const Measure& widthOf, float maxWidth) {
  for (Item& item : m_Items) item.width = item.character == '\n' ? 0 : widthOf(item);

  m_LineWidths.clear();
  for (std::size_t first = 0; first < m_Items.size();) {
    std::size_t end = first, lastBreak = first;
    float x = 0;
    while (end < m_Items.size()) {
      Item& item = m_Items[end];
      if (end > first && MayBreakBefore(end)) lastBreak = end;
      // The first item is accepted however wide it is, so every line makes progress. Blanks may
      // hang over the edge. With a limit of 100, three ideographs of 30 fit and the fourth would
      // reach 120.
      if (end > first && item.character != ' ' && item.width > 0 && x + item.width > maxWidth) {
        // Items past the break were already placed on this line; the next round places them again.
        // Without a break the word is cut here.
        if (lastBreak > first) end = lastBreak;
        break;
      }
      item.x = x;
      item.line = static_cast<int>(m_LineWidths.size());
      x += item.width;
      ++end;
      if (item.character == '\n') break;
    }
    // Blanks left at a wrap do not count towards the width, while those before a line feed or at
    // the end of the text do.
    std::size_t last = end - 1;
    while (last > first && end < m_Items.size() && m_Items[last].character == ' ') --last;
    m_LineWidths.push_back(m_Items[last].x + m_Items[last].width);
    first = end;
  }
}

float TextLayout::Width() const { return m_LineWidths.empty() ? 0 : std::ranges::max(m_LineWidths); }

// Needs an index of at least 1, as it looks at the item before.
bool TextLayout::MayBreakBefore(std::size_t index) const {
  const char32_t before = m_Items[index - 1].character, after = m_Items[index].character;
  if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
  return before == ' ' || IsIdeographic(before) || IsIdeographic(after);
}

}  // namespace orvane

#pragma once

#include <string_view>

namespace orvane {

// Removes the first character from a non-empty text and returns it. Malformed bytes give U+FFFD.
inline char32_t TakeCharacter(std::string_view& text) {
  constexpr char32_t kReplacement = 0xFFFD;
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xC0 || lead >= 0xF8) return kReplacement;
  int remaining = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  char32_t character = lead & (0x3F >> remaining);
  for (; remaining > 0; --remaining) {
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character;
}

}  // namespace orvane

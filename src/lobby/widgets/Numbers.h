#pragma once

#include "framework/values/StringUtil.h"
#include "host/tween/Tween.h"
#include "host/ui/Text.h"

namespace orvane {

// "31/50" in digit glyphs, for a label whose glyph 10 is the stroke.
inline std::string ProgressGlyphs(int count, int target) {
  return StringUtil::DigitToString(count) + "<sprite=10>" + StringUtil::DigitToString(target);
}

// "6元" in digit glyphs, for a label whose glyph 10 is the currency.
inline std::string PriceGlyphs(int yuan) { return StringUtil::DigitToString(yuan) + "<sprite=10>"; }

inline float ShareOf(int count, int target) {
  return target > 0 ? Clamp01(static_cast<float>(count) / static_cast<float>(target)) : 1;
}

// Rolls a label from the number it shows to `target`, in place of any count that is running on it.
Tween CountTo(Text* label, std::int64_t target, float seconds);
// Writes the number at once, and ends any count.
void ShowCount(Text* label, std::int64_t count);

}  // namespace orvane

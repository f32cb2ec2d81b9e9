#pragma once

#include "host/engine/Screen.h"

// The screen in design pixels.
namespace orvane::ScreenAUtil {

inline float RealWidth() { return Screen::DesignSize().x; }
inline float RealHeight() { return Screen::kDesignHeight; }
// True of every portrait screen.
inline bool IsPad() { return Screen::Size().x / Screen::Size().y < 1.53f; }

}  // namespace orvane::ScreenAUtil

#pragma once

namespace orvane {

// Whether SDL's video, once started, shows on a screen: without a display SDL falls back to drawing
// offscreen, or nowhere, where no one would see a window.
bool IsRealDisplay();

}  // namespace orvane

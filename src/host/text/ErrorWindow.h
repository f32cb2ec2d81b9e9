#pragma once

#include <string>

namespace orvane {

// Tells the player why the game cannot start, in a small window of its own with the game's typeface (a
// desktop's own message boxes may have no font for Chinese), and waits until it is closed. Returns false when
// no display could be opened, so that nothing was shown.
bool ShowErrorWindow(const std::string& title, const std::string& text);

}  // namespace orvane

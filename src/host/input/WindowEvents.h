#pragma once

#include <optional>

#include "host/input/Input.h"

namespace orvane {

class Window;

// What has happened to the window since it was last asked.
struct WindowEvents {
  std::vector<InputEvent> input;
  std::optional<bool> focus;
  std::optional<bool> isHidden;  // Minimised or hidden, or back.
  bool isLowOnMemory = false;
  bool isClosing = false;

  static WindowEvents Poll(const Window& window);
  // The name that a key's events carry, for a name typed in any case; nothing for a name that is no key.
  static std::optional<std::string> KeyName(const std::string& typed);
  // Switches the input method on, with its candidates beside that screen area, or off.
  static void SetTypingArea(const Window& window, const std::optional<Rect>& area);
};

}  // namespace orvane

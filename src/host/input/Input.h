#pragma once

#include <string>
#include <vector>

#include "host/core/Math.h"
#include "host/core/Service.h"

namespace orvane {

struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, Key, Text, Composition };

  Kind kind;
  Vec2 position;     // Of a pointer event: a screen point.
  std::string text;  // A key's name, typed text, or what the input method is composing.
  float notches = 0;
};

// The state of the pointer and the keyboard in this frame.
class Input : public Service<Input> {
 public:
  static constexpr std::string_view kBackKey = "Escape";

  // A screen point; it stays where it was last seen.
  static Vec2 PointerPosition() { return Get().m_PointerPosition; }
  // Keys go by name: "A", "1", "F1", "Space", "Return", "Escape". Keys typed into an input field do not
  // count.
  static bool WasKeyPressed(std::string_view name);

  void BeginFrame();
  void Apply(const InputEvent& event);

 private:
  Vec2 m_PointerPosition;
  std::vector<std::string> m_PressedKeys;
};

}  // namespace orvane

/*
 * Keeps the keys pressed in the current frame and the last pointer position.
 */
#include "host/input/Input.h"

namespace orvane {

bool Input::WasKeyPressed(std::string_view name) {
  return std::ranges::find(Get().m_PressedKeys, name) != Get().m_PressedKeys.end();
}

void Input::BeginFrame() { m_PressedKeys.clear(); }

void Input::Apply(const InputEvent& event) {
  using enum InputEvent::Kind;
  if (event.kind == Key) m_PressedKeys.push_back(event.text);
  // Wheel, key and text events leave the position as it was.
  if (event.kind == PointerDown || event.kind == PointerMove || event.kind == PointerUp) {
    m_PointerPosition = event.position;
  }
}

}  // namespace orvane

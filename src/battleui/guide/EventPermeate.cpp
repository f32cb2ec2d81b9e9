/*
 * Forwards pointer events to the target when it is among the objects under the pointer. The press
 * remembers its receiver, so the release reaches the same object even if the target has changed
 * since.
 */
#include "battleui/guide/EventPermeate.h"

#include <algorithm>
#include <utility>

namespace orvane {

ORVANE_COMPONENT(EventPermeate);

bool EventPermeate::IsOnTarget(const PointerEvent& event) const {
  return std::ranges::any_of(Pointer::RaycastAll(event),
                             [this](const RaycastHit& hit) { return hit.object == target; });
}

void EventPermeate::OnPointerDown(const PointerEvent& event) {
  m_Pressed = IsOnTarget(event) ? target : nullptr;
  if (m_Pressed) Pointer::Deliver(*m_Pressed, &PointerHandler::OnPointerDown, event);
}

// Wherever the pointer has gone, or a button would stay pressed.
void EventPermeate::OnPointerUp(const PointerEvent& event) {
  // Cleared before delivery, so one press gets one release.
  if (SceneObject* pressed = std::exchange(m_Pressed, nullptr))
    Pointer::Deliver(*pressed, &PointerHandler::OnPointerUp, event);
}

void EventPermeate::OnPointerClick(const PointerEvent& event) {
  // Unlike the release, a click needs the pointer to be over the current target.
  if (IsOnTarget(event)) Pointer::Deliver(*target, &PointerHandler::OnPointerClick, event);
}

}  // namespace orvane

#pragma once

#include "host/ui/Pointer.h"

namespace orvane {

// On a mask: passes touches through to one object of a form below, and swallows all others. A form reports
// only its topmost hit, so the mask's own buttons must lie in front of it.
class EventPermeate final : public Component, public PointerHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  Handle<SceneObject> target;

 private:
  bool IsOnTarget(const PointerEvent& event) const;

  Handle<SceneObject> m_Pressed;
};

}  // namespace orvane

#pragma once

#include "host/ui/Pointer.h"

namespace orvane {

// On a mask: passes touches through to one object below it, and swallows all others.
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

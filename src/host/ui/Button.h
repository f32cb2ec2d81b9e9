#pragma once

#include "host/core/Signal.h"
#include "host/ui/Canvas.h"
#include "host/ui/Pointer.h"

namespace orvane {

// Something the player taps. It dips while held and is dimmed while not interactable; both are only drawn, so
// its scale and colours stay free for tweens. Without a graphic of its own it is hit all over its rect.
class Control : public CanvasEffect, public PointerHandler {
 public:
  void DeclareFields(Fields& fields) override;

  // Also false within a canvas group that is not. It then still swallows the pointer.
  bool IsInteractable() const;
  void SetInteractable(bool interactable) { m_Interactable = interactable; }

  void Affect(CanvasState& state) const override;
  void OnPointerDown(const PointerEvent&) override { SetHeld(IsInteractable()); }
  void OnPointerUp(const PointerEvent&) override { SetHeld(false); }
  void OnPointerClick(const PointerEvent&) override;

 protected:
  void OnCreate() override;
  void OnDisable() override { SetHeld(false); }
  virtual void OnTap() = 0;

  bool m_Feedback = true;

 private:
  void SetHeld(bool held);

  bool m_Interactable = true;
  bool m_IsHeld = false;
  double m_ReleaseTime = -1;
};

class Button final : public Control {
 public:
  Signal<> onClick;

 private:
  void OnTap() override { onClick.Emit(); }
};

// A switch that shows one object while it is on and, optionally, another while it is off.
class Toggle final : public Control {
 public:
  void DeclareFields(Fields& fields) override;

  bool IsOn() const { return m_IsOn; }
  void SetOn(bool on);

  Signal<bool> onValueChanged;

 private:
  void OnCreate() override;
  void OnTap() override { SetOn(!m_IsOn); }
  void ShowState();

  bool m_IsOn = false;
  Handle<SceneObject> m_OnObject;
  Handle<SceneObject> m_OffObject;
};

}  // namespace orvane

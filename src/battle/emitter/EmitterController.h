#pragma once

#include "host/scene/Component.h"
#include "host/ui/Pointer.h"

namespace orvane {

class Emitter;

// Turns touches on the battle screen into aiming, shooting, swapping and changing spots. It lies on that
// screen's touch area, and also acts for the tutorials.
class EmitterController final : public Component, public PointerHandler, public DragHandler {
 public:
  void Init(Emitter* emitter);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnEmitterShoot();
  void OnEmitterChangeBall();
  bool HasEmitter() const;

  Handle<Emitter> m_Emitter;
};

}  // namespace orvane

#pragma once

#include "host/scene/Component.h"

namespace orvane {

// Positions are screen points.
struct PointerEvent {
  Vec2 position;
  Vec2 delta;  // Since the last event.
  Vec2 pressPosition;
};

// Derive a component from this as well to hear presses. A press goes to the nearest object, from the one that
// was hit upwards, that has an enabled handler, and so does its release. A click is a release over that same
// object, unless another object has taken the press over as a drag.
class PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PointerHandler() = default;
};

// The same for drags, which begin once the pressed pointer has moved a little.
class DragHandler {
 public:
  // Declining passes the drag on to the ancestors, as a list does with a sideways swipe.
  virtual bool AcceptsDrag(Vec2 /*travel*/) const { return true; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

struct RaycastHit {
  SceneObject* object;
  int depth;  // Its place in the drawing order of its canvas.
  int sortingOrder;
};

// Beside a canvas, decides what the pointer hits on it. A canvas without one behaves like this base class.
class Raycaster : public Component {
 public:
  // Appends the canvas's raycast targets that lie under the pointer, front first. A nested canvas answers for
  // itself.
  virtual void Raycast(const PointerEvent& event, std::vector<RaycastHit>& hits);
};

// For components that pass pointer events on.
class Pointer {
 public:
  using Message = void (PointerHandler::*)(const PointerEvent&);

  // What every canvas answers, front first.
  static std::vector<RaycastHit> RaycastAll(const PointerEvent& event);
  // To the handlers on that object alone: Deliver(*target, &PointerHandler::OnPointerClick, event).
  static void Deliver(SceneObject& object, Message message, const PointerEvent& event);
  // The object that a press on `hit` goes to, or null.
  static SceneObject* HandlerOf(SceneObject* hit);

  // The active and enabled components of an object (or of null) that are also a `Handler`.
  template <class Handler>
  static std::vector<Component*> RunningHandlers(const SceneObject* object) {
    std::vector<Component*> handlers;
    if (!object) return handlers;
    for (const auto& component : object->Components()) {
      if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()))
        handlers.push_back(component.get());
    }
    return handlers;
  }
};

}  // namespace orvane

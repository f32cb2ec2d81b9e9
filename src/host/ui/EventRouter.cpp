/*
 * Keeps the state of one pointer from press to release and turns it into pointer, click and drag
 * messages. A press remembers both the object hit and the handler that answers for it; enough
 * travel then offers the gesture to drag handlers, which may take it from the pressed object. Keys
 * and text go to the focused field, or else to Input. Handlers can change the scene while they
 * run, so objects are held through handles and state is updated before most messages go out.
 */
#include "host/ui/EventRouter.h"

#include "host/core/Console.h"
#include "host/ui/InputField.h"
#include "host/ui/ScrollView.h"

namespace orvane {
namespace {

constexpr float kDragThreshold = 14;

SceneObject* DragHandlerOf(SceneObject* object, Vec2 travel) {
  const auto accepts = [travel](Component* handler) {
    return dynamic_cast<DragHandler*>(handler)->AcceptsDrag(travel);
  };
  for (; object; object = object->Parent()) {
    const std::vector<Component*> handlers = Pointer::RunningHandlers<DragHandler>(object);
    // An object takes the drag only if all its running handlers accept the direction; otherwise
    // the search goes on with its parent.
    if (!handlers.empty() && std::ranges::all_of(handlers, accepts)) break;
  }
  return object;
}

void DeliverDrag(SceneObject* object, void (DragHandler::*message)(const PointerEvent&),
                 const PointerEvent& event) {
  for (Component* component : Pointer::RunningHandlers<DragHandler>(object)) {
    // The list was made beforehand, and an earlier handler may have switched this one off.
    if (!component->IsActiveAndEnabled()) continue;
    Console::Guard(object->Name(), [&] { (dynamic_cast<DragHandler*>(component)->*message)(event); });
  }
}

}  // namespace

void EventRouter::Route(const InputEvent& event) {
  using enum InputEvent::Kind;
  if (event.kind == Key || event.kind == Text || event.kind == Composition) {
    if (InputField* field = m_Focus) {
      // Input does not see what a focused field receives, so typing does not also act as key
      // presses there.
      Console::Guard(field->Node().Name(), [&] { field->Receive(event); });
    } else {
      Input::Get().Apply(event);
    }
    return;
  }

  Input::Get().Apply(event);
  // The delta needs the former position, so it is taken before that is overwritten.
  m_Pointer.delta = Input::PointerPosition() - m_Pointer.position;
  m_Pointer.position = Input::PointerPosition();
  if (event.kind == PointerDown) Press();
  if (event.kind == PointerMove) Move();
  if (event.kind == PointerUp) Release();
  if (SceneObject* hit = event.kind == Wheel ? FrontHit() : nullptr) {
    if (auto* view = hit->GetInParents<ScrollView>()) view->ScrollByWheel(event.notches);
  }
}

InputField* EventRouter::Focus() const { return m_Focus; }

void EventRouter::SetFocus(InputField* field) {
  // The new focus is stored first, so a field that hears of its loss no longer has the focus and
  // listeners may set another.
  InputField* former = std::exchange(m_Focus, field);
  if (former && former != field) Console::Guard(former->Node().Name(), [former] { former->OnFocusLost(); });
}

void EventRouter::Press() {
  m_Pointer.pressPosition = m_Pointer.position;
  m_Hit = FrontHit();
  m_Dragged = nullptr;
  m_Pressed = Pointer::HandlerOf(m_Hit);
  if (m_Focus && &m_Focus->Node() != m_Pressed) SetFocus(nullptr);
  if (m_Pressed) Pointer::Deliver(*m_Pressed, &PointerHandler::OnPointerDown, m_Pointer);
}

void EventRouter::Move() {
  const Vec2 travel = m_Pointer.position - m_Pointer.pressPosition;
  if (m_Hit && glm::length(travel) >= kDragThreshold) {
    // Emptying m_Hit lets the threshold be crossed once per press: travel of (10, 10) is about
    // 14.1 and starts a drag, (10, 9) is about 13.5 and does not.
    m_Dragged = DragHandlerOf(std::exchange(m_Hit, nullptr), travel);
    // When another object takes the drag, the pressed one gets its release now and can no longer
    // be clicked. If nobody takes it, or the pressed object itself does, a click remains possible.
    if (m_Dragged && m_Pressed && m_Pressed.Get() != m_Dragged.Get()) {
      Pointer::Deliver(*std::exchange(m_Pressed, nullptr), &PointerHandler::OnPointerUp, m_Pointer);
    }
    DeliverDrag(m_Dragged, &DragHandler::OnBeginDrag, m_Pointer);
  }
  DeliverDrag(m_Dragged, &DragHandler::OnDrag, m_Pointer);
}

void EventRouter::Release() {
  m_Hit = nullptr;
  if (const Handle<SceneObject> pressed = std::exchange(m_Pressed, nullptr)) {
    // This is settled before OnPointerUp, whose handlers may change what lies under the pointer.
    const bool isClick = Pointer::HandlerOf(FrontHit()) == pressed;
    Pointer::Deliver(*pressed, &PointerHandler::OnPointerUp, m_Pointer);
    if (isClick && pressed) Pointer::Deliver(*pressed, &PointerHandler::OnPointerClick, m_Pointer);
  }
  DeliverDrag(std::exchange(m_Dragged, nullptr), &DragHandler::OnEndDrag, m_Pointer);
}

SceneObject* EventRouter::FrontHit() const {
  const std::vector<RaycastHit> hits = Pointer::RaycastAll(m_Pointer);
  return hits.empty() ? nullptr : hits.front().object;
}

}  // namespace orvane

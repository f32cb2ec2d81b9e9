#pragma once

#include "host/input/Input.h"
#include "host/ui/Pointer.h"

namespace orvane {

class InputField;

// Turns raw input into presses, clicks and drags on UI objects, and gives the keyboard to the focused field.
class EventRouter : public Service<EventRouter> {
 public:
  void Route(const InputEvent& event);

  InputField* Focus() const;
  void SetFocus(InputField* field);

 private:
  void Press();
  void Move();
  void Release();
  SceneObject* FrontHit() const;

  PointerEvent m_Pointer;
  Handle<SceneObject> m_Hit;  // Until the press becomes a drag.
  Handle<SceneObject> m_Pressed;
  Handle<SceneObject> m_Dragged;
  Handle<InputField> m_Focus;
};

}  // namespace orvane

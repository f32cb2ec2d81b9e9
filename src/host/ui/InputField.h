#pragma once

#include "host/input/Input.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"

namespace orvane {

// One line of text that the player types, with the input method if there is one. A tap gives it the keyboard;
// Return, Escape or a press elsewhere takes that away.
class InputField final : public Control {
 public:
  InputField() { m_Feedback = false; }
  void DeclareFields(Fields& fields) override;

  const std::string& GetText() const { return m_Text; }
  void SetText(std::string text);
  bool HasFocus() const;

  // Key, text and composition events, while it has the focus.
  void Receive(const InputEvent& event);

  Signal<std::string> onValueChanged;
  Signal<std::string> onEndEdit;

 private:
  friend class EventRouter;

  void OnCreate() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnTap() override;
  void OnFocusLost();
  void ShowText();

  Handle<Text> m_Label;
  Handle<SceneObject> m_Placeholder;
  Handle<Text> m_Caret;
  int m_CharacterLimit = 64;
  std::string m_Text;
  std::string m_Composition;
};

}  // namespace orvane

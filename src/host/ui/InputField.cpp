/*
 * Edits a line of text with what the event router sends while the field has the focus. Committed
 * text and the input method's unfinished composition are kept apart and only joined for display. A
 * tap asks the router for the focus; its loss, for whatever reason, comes back through
 * OnFocusLost, which ends the edit.
 */
#include "host/ui/InputField.h"

#include "host/core/Time.h"
#include "host/text/Utf8.h"
#include "host/ui/EventRouter.h"

namespace orvane {
namespace {

// Counts characters, not bytes, so the cut never splits one; a count of 0 or less gives an empty
// string.
std::string FirstCharacters(std::string_view text, int count) {
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
  return std::string(text.substr(0, text.size() - rest.size()));
}

// UTF-8 continuation bytes go first and then the lead byte: for C3 A9, A9 is dropped in the loop
// and C3 after it.
std::string WithoutLastCharacter(std::string text) {
  while (!text.empty() && (text.back() & 0xC0) == 0x80) text.pop_back();
  if (!text.empty()) text.pop_back();
  return text;
}

}  // namespace

ORVANE_COMPONENT(InputField);

void InputField::DeclareFields(Fields& fields) {
  Control::DeclareFields(fields);
  fields.Required("label", m_Label);
  fields.Optional("placeholder", m_Placeholder);
  fields.Optional("text", m_Text);
  fields.Optional("characterLimit", m_CharacterLimit);
}

void InputField::OnCreate() {
  Control::OnCreate();
  m_Label->SetReadsTags(false);
  m_Caret = SceneObject::Create("Caret", &m_Label->Node())->Add<Text>();
  m_Caret->SetText("|");
  m_Caret->SetFontSize(m_Label->FontSize());
  m_Caret->SetColor(m_Label->GetColor());
  m_Caret->SetEnabled(false);
  ShowText();
}

void InputField::OnDisable() {
  Control::OnDisable();
  // This also emits onEndEdit, by way of OnFocusLost.
  if (HasFocus()) EventRouter::Get().SetFocus(nullptr);
}

void InputField::OnFrame() {
  // The caret shows for the first 0.6 of each second.
  m_Caret->SetEnabled(HasFocus() && std::fmod(Time::RealNow(), 1.0) < 0.6);
  if (m_Caret->IsEnabled()) m_Caret->Node().SetLocalPosition(m_Label->EndPosition() + Vec2(2, 2));
}

void InputField::OnTap() { EventRouter::Get().SetFocus(this); }

void InputField::OnFocusLost() {
  // An unfinished composition is dropped, not added to the text.
  m_Composition.clear();
  ShowText();
  onEndEdit.Emit(m_Text);
}

bool InputField::HasFocus() const { return EventRouter::Get().Focus() == this; }

void InputField::SetText(std::string text) {
  // The right side is a reference, read after the exchange, so this compares the old text with the
  // new.
  const bool isChanged = std::exchange(m_Text, std::move(text)) != m_Text;
  ShowText();
  if (isChanged) onValueChanged.Emit(m_Text);
}

void InputField::Receive(const InputEvent& event) {
  if (event.kind == InputEvent::Kind::Composition) {
    m_Composition = event.text;
    ShowText();
  } else if (event.kind == InputEvent::Kind::Text) {
    m_Composition.clear();
    // The limit holds for typed text only; in a full field the result equals the old text and no
    // change is emitted.
    SetText(FirstCharacters(m_Text + event.text, m_CharacterLimit));
  } else if (m_Composition.empty()) {  // While it composes, the keys are the input method's.
    if (event.text == "Backspace") SetText(WithoutLastCharacter(m_Text));
    if (event.text == "Return" || event.text == "Escape") EventRouter::Get().SetFocus(nullptr);
  }
}

void InputField::ShowText() {
  m_Label->SetText(m_Text + m_Composition);
  // The label includes the composition, so the placeholder already hides while one is under way.
  if (m_Placeholder) m_Placeholder->SetActive(m_Label->GetText().empty());
}

}  // namespace orvane

/*
 * Wires the close button to the form's Close, on top of what GuiForm declares and sets up.
 */
#include "lobby/widgets/ClosableForm.h"

namespace orvane {

void ClosableForm::DeclareFields(Fields& fields) {
  GuiForm::DeclareFields(fields);
  fields.Required("closeBtn", closeBtn);
}

void ClosableForm::OnInit(const UserData& userData) {
  GuiForm::OnInit(userData);
  closeBtn->onClick.Add(this, [this] { Close(); });
}

}  // namespace orvane

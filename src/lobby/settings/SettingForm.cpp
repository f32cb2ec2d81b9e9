#include "lobby/settings/SettingForm.h"

#include "platform/start/LegalTextForm.h"

namespace orvane {

ORVANE_COMPONENT(SettingForm);

void SettingForm::DeclareFields(Fields& fields) {
  PopUpBase::DeclareFields(fields);
  fields.Required("PrivicyButton", PrivicyButton);
  fields.Required("ServicyButton", ServicyButton);
}

void SettingForm::OnInit(const UserData& userData) {
  PopUpBase::OnInit(userData);
  PrivicyButton->onClick.Add(this, [] { LegalTextForm::Show(LegalText::PrivacyPolicy); });
  ServicyButton->onClick.Add(this, [] { LegalTextForm::Show(LegalText::UserServices); });
}

}  // namespace orvane

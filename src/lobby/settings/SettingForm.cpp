/*
 * Opens the privacy policy or the user terms from two buttons, both through LegalTextForm with a
 * different text. The fields have to be filled before OnInit runs, because it reaches through both
 * button handles to add the clicks.
 */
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
  PrivicyButton->onClick.Add(this, &SettingForm::OnClickPrivicyButton);
  ServicyButton->onClick.Add(this, &SettingForm::OnClickServicyButton);
}

void SettingForm::OnClickPrivicyButton() { LegalTextForm::Show(LegalText::PrivacyPolicy); }

void SettingForm::OnClickServicyButton() { LegalTextForm::Show(LegalText::UserServices); }

}  // namespace orvane

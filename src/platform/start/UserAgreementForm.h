#pragma once

#include "platform/start/LegalTextForm.h"

namespace orvane {

// Asks for consent to the service terms and the privacy policy. Refusing ends the application.
class UserAgreementForm : public PopUpBase {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnInit(const UserData& userData) override;

  void ShowText(LegalText text);
  void OnClickUserBtn() { ShowText(LegalText::UserServices); }
  void OnClickPrivacyBtn() { ShowText(LegalText::PrivacyPolicy); }
  void OnClickCloseBtn();
  void OnClickAgreeBtn();
  void OnClickDisagreeBtn();

  Handle<Button> userBtn;
  Handle<Button> privacyBtn;
  Handle<Button> agreeBtn;
  Handle<Button> disagreeBtn;
  Handle<SceneObject> privacyObj;
  Handle<SceneObject> ServicesObj;
  Handle<Button> closeBtn1;
};

}  // namespace orvane

/*
 * Asks for consent and lets the player read both texts first. A text opens as a web page or is
 * shown inside this form, where one close button hides whichever is open. Agreeing stores the
 * consent and closes; refusing closes and exits the application.
 */
#include "platform/start/UserAgreementForm.h"

#include "host/content/Fields.h"
#include "platform/channel/ChannelSDKManager.h"
#include "playerdata/records/LocalUserPrivacyData.h"

namespace orvane {

ORVANE_COMPONENT(UserAgreementForm);

void UserAgreementForm::DeclareFields(Fields& fields) {
  PopUpBase::DeclareFields(fields);
  fields.Required("userBtn", userBtn);
  fields.Required("privacyBtn", privacyBtn);
  fields.Required("agreeBtn", agreeBtn);
  fields.Required("disagreeBtn", disagreeBtn);
  fields.Required("privacyObj", privacyObj);
  fields.Required("ServicesObj", ServicesObj);
  fields.Required("closeBtn1", closeBtn1);
}

void UserAgreementForm::OnInit(const UserData& userData) {
  PopUpBase::OnInit(userData);
  userBtn->onClick.Add(this, &UserAgreementForm::OnClickUserBtn);
  privacyBtn->onClick.Add(this, &UserAgreementForm::OnClickPrivacyBtn);
  agreeBtn->onClick.Add(this, &UserAgreementForm::OnClickAgreeBtn);
  disagreeBtn->onClick.Add(this, &UserAgreementForm::OnClickDisagreeBtn);
  closeBtn1->onClick.Add(this, &UserAgreementForm::OnClickCloseBtn);
  // The close handler doubles as the initial state: both texts and their close button start
  // hidden.
  OnClickCloseBtn();
}

void UserAgreementForm::ShowText(LegalText text) {
  const std::string& channel = ChannelSDKManager::Instance()->GetChannelName();
  // Two channels use the built-in texts in any case. For the others the address is tested first,
  // so that Show below opens a page and not its own popup.
  const bool usesWebPages = channel != "oppo" && channel != "horo" && !LegalTextForm::UrlOf(text).empty();
  if (usesWebPages) return LegalTextForm::Show(text);
  ServicesObj->SetActive(text == LegalText::UserServices);
  privacyObj->SetActive(text == LegalText::PrivacyPolicy);
  closeBtn1->Node().SetActive(true);
}

void UserAgreementForm::OnClickCloseBtn() {
  ServicesObj->SetActive(false);
  privacyObj->SetActive(false);
  closeBtn1->Node().SetActive(false);
}

void UserAgreementForm::OnClickAgreeBtn() {
  UserDataManager::LocalData<LocalUserPrivacyData>().SetIsAgree(true);
  Close();
}

void UserAgreementForm::OnClickDisagreeBtn() {
  // The consent record is not touched, so the question comes again at the next start.
  Close();
  ChannelSDKManager::Instance()->ExitApplication();
}

}  // namespace orvane

/*
 * Shows the service terms or the privacy policy, as a web page where an address exists and
 * otherwise in this popup. Show passes the chosen text as user data, and OnOpen switches the two
 * text objects by it.
 */
#include "platform/start/LegalTextForm.h"

#include "framework/GameEntry.h"
#include "framework/values/Url.h"
#include "host/content/Fields.h"
#include "host/device/Device.h"

namespace orvane {

ORVANE_COMPONENT(LegalTextForm);

std::string LegalTextForm::UrlOf(LegalText text) {
  return text == LegalText::UserServices ? Url::UserServicesUrl() : Url::PrivacyPolicyUrl();
}

void LegalTextForm::Show(LegalText text) {
  if (const std::string url = UrlOf(text); !url.empty()) return Device::OpenUrl(url);
  GameEntry::UI().OpenUIForm<LegalTextForm>(text, UIGroup::TopMost);
}

void LegalTextForm::DeclareFields(Fields& fields) {
  PopUpBase::DeclareFields(fields);
  fields.Required("servicesObj", servicesObj);
  fields.Required("privacyObj", privacyObj);
}

void LegalTextForm::OnOpen(const UserData& userData) {
  PopUpBase::OnOpen(userData);
  const LegalText* text = userData.TryAs<LegalText>();
  // Missing data, or data of another type, falls back to the service terms.
  const bool isPrivacy = text && *text == LegalText::PrivacyPolicy;
  servicesObj->SetActive(!isPrivacy);
  privacyObj->SetActive(isPrivacy);
  title->SetText(isPrivacy ? "隐私政策" : "用户协议");
}

}  // namespace orvane

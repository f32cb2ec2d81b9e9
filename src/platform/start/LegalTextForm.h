#pragma once

#include "framework/ui/PopUpBase.h"

namespace orvane {

enum class LegalText { UserServices, PrivacyPolicy };

// The service terms or the privacy policy, for a build that has no web pages for them.
class LegalTextForm : public PopUpBase {
 public:
  static std::string UrlOf(LegalText text);
  // Opens the text's web page or, when it has no address, this form.
  static void Show(LegalText text);

  void DeclareFields(Fields& fields) override;

 private:
  void OnOpen(const UserData& userData) override;

  Handle<SceneObject> servicesObj;
  Handle<SceneObject> privacyObj;
};

}  // namespace orvane

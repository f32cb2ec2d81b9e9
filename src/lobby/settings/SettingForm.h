#pragma once

#include "framework/ui/PopUpBase.h"

namespace orvane {

// The switches, and the way to the terms and the privacy policy.
class SettingForm : public PopUpBase {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnInit(const UserData& userData) override;
  void OnClickPrivicyButton();
  void OnClickServicyButton();

  Handle<Button> PrivicyButton;
  Handle<Button> ServicyButton;
};

}  // namespace orvane

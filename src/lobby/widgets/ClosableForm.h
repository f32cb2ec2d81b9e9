#pragma once

#include "framework/ui/GuiForm.h"

namespace orvane {

// A form that zooms in and has a close button.
class ClosableForm : public GuiForm {
 public:
  void DeclareFields(Fields& fields) override;

 protected:
  void OnInit(const UserData& userData) override;

  Handle<Button> closeBtn;
};

}  // namespace orvane

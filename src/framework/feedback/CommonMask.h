#pragma once

#include "host/tween/Tween.h"
#include "host/ui/Button.h"

namespace orvane {

// Dims a screen until the player taps. Its host activates it and calls `OnShow`; it deactivates itself.
class CommonMask : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  void OnShow(Callback<> closeAction);
  // Runs the action and fades out; does nothing during either fade.
  void Close();

 private:
  void OnCreate() override;

  Handle<Button> maskBtn;
  Handle<CanvasGroup> maskCanvasGroup;
  Callback<> m_CloseAction;
  Tween m_Fade;
};

}  // namespace orvane

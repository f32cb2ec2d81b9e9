#pragma once

#include "framework/ui/GuiForm.h"
#include "host/ui/Text.h"

namespace orvane {

struct TipsFormOpenArgs {
  std::string message;
  Callback<> closeAction;
};

// The toast: fades in, and goes after two seconds or at a tap. Open it with `UIExtend::ShowTips`.
class TipsForm : public GuiForm {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData, bool isPopStack) override;
  void OpenAnim() override { Present(); }
  Task<> CloseAnim() override { return {}; }
  Routine Present();

  Handle<Button> closeButton;
  Handle<Text> contentText;
  Callback<> m_CloseAction;
  bool m_IsComplete = false;  // The fade-in is over.
};

}  // namespace orvane

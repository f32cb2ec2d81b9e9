/*
 * Runs one toast from opening to closing: `OnOpen` takes the text and action, `Present` times it,
 * and `OnClose` runs the action before asking for the next waiting toast.
 */
#include "framework/feedback/TipsForm.h"

#include "framework/feedback/UIExtend.h"

namespace orvane {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kShowSeconds = 2;

}  // namespace

ORVANE_COMPONENT(TipsForm);

void TipsForm::DeclareFields(Fields& fields) {
  GuiForm::DeclareFields(fields);
  fields.Required("closeButton", closeButton);
  fields.Required("contentText", contentText);
}

void TipsForm::OnInit(const UserData& userData) {
  GuiForm::OnInit(userData);
  closeButton->onClick.Add(this, [this] {
    // A tap during the fade-in is dropped, not remembered.
    if (m_IsComplete) Close();
  });
}

void TipsForm::OnOpen(const UserData& userData) {
  GuiForm::OnOpen(userData);
  const auto& args = userData.As<TipsFormOpenArgs>();
  contentText->SetText(args.message);
  m_CloseAction = args.closeAction;
}

Routine TipsForm::Present() {
  m_IsComplete = false;
  ContentGroup()->SetAlpha(0);
  co_await FadeContent(1, kFadeSeconds);
  m_IsComplete = true;
  // Counted from the end of the fade-in, so an untouched toast closes after about 0.3 + 2 = 2.3
  // seconds.
  co_await Seconds(kShowSeconds);
  Close();
}

void TipsForm::OnClose(bool isShutdown, const UserData& userData, bool isPopStack) {
  GuiForm::OnClose(isShutdown, userData, isPopStack);
  std::exchange(m_CloseAction, nullptr)();
  UIExtend::ShowWaitingTips();
}

}  // namespace orvane

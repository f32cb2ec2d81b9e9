#include "framework/ui/GuiForm.h"

#include "framework/core/Bridges.h"
#include "framework/screen/OrvaneGraphicRaycaster.h"
#include "host/core/Console.h"

namespace orvane {
namespace {

constexpr float kZoomSeconds = 0.3f;
constexpr float kZoomedOutScale = 0.8f;

}  // namespace

void GuiForm::DeclareFields(Fields& fields) { fields.Optional("content", content); }

void GuiForm::OnInit(const UserData& userData) {
  UIFormLogic::OnInit(userData);
  m_CachedCanvas = Node().GetOrAdd<Canvas>();
  m_OriginalDepth = Depth();
  Node().GetOrAddRect().Stretch();
  Node().GetOrAdd<OrvaneGraphicRaycaster>();
  for (Button* button : Node().GetAllInChildren<Button>()) {
    if (button->Node().IsActiveInHierarchy()) button->onClick.Add(this, &GuiForm::PlayClickFeedback);
  }
}

void GuiForm::PlayClickFeedback() {
  SoundExtension::PlaySound(SoundType::Button);
  if (IButtonVibration* vibration = IButtonVibration::Find()) vibration->Vibrate();
}

void GuiForm::OnOpen(const UserData& userData) {
  SetClosing(false);
  UIFormLogic::OnOpen(userData);
  OpenAnim();
  PlayOpenSound();
}

void GuiForm::OnClose(bool isShutdown, const UserData& userData, bool isPopStack) {
  m_IsClosing = true;
  UIFormLogic::OnClose(isShutdown, userData, isPopStack);
  if (isPopStack) GameEntry::UI().PopNextStackWindow(*this);
  StopRoutines();
}

void GuiForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
  const int delta =
      uiGroupDepth * UIFormGroup::kDepthFactor + depthInUIGroup * kDepthFactor + m_OriginalDepth - Depth();
  if (delta == 0) return;
  for (Canvas* canvas : Node().GetAllInChildren<Canvas>())
    canvas->SetSortingOrder(canvas->SortingOrder() + delta);
}

void GuiForm::Close(std::function<void()> afterClose) {
  if (m_IsClosing) return;
  SetClosing(true);
  StopRoutines();
  RunClose(std::move(afterClose));
}

Task<> GuiForm::RunClose(std::function<void()> afterClose) {
  const int serialId = SerialId();
  // A failure is reported but does not end the close, since the form no longer takes input.
  co_await CloseAnim().Ended();
  if (afterClose) Console::Guard(UIFormAssetName(), afterClose);
  // It may have been closed from outside meanwhile, and even opened again.
  if (Available() && SerialId() == serialId) GameEntry::UI().CloseUIForm(*this);
}

void GuiForm::SetClosing(bool closing) {
  m_IsClosing = closing;
  for (Canvas* canvas : Node().GetAllInChildren<Canvas>()) {
    canvas->Node().GetOrAdd<OrvaneGraphicRaycaster>()->RedirectTo(closing ? Node().Parent() : nullptr);
  }
}

Tween GuiForm::FadeContent(float alpha, float seconds) {
  m_Fade.Kill();
  return m_Fade = Tween::Fade(ContentGroup(), alpha, seconds);
}

Tween GuiForm::MoveContent(Tween motion) {
  m_Motion.Kill();
  return m_Motion = motion;
}

void GuiForm::OpenAnim() {
  if (!content) return;
  ContentGroup()->SetAlpha(0);
  FadeContent(1, kZoomSeconds);
  content->SetLocalScale(kZoomedOutScale);
  m_OpenAnimTask = MoveContent(Tween::Scale(content, 1, kZoomSeconds).SetEase(Ease::OutBack)).Ended();
}

Task<> GuiForm::CloseAnim() {
  if (!content) co_return;
  FadeContent(0, kZoomSeconds);
  MoveContent(Tween::Scale(content, kZoomedOutScale, kZoomSeconds).SetEase(Ease::InBack));
  co_await Seconds(kZoomSeconds);
}

}  // namespace orvane

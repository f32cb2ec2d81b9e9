#pragma once

#include "framework/ui/GuiForm.h"
#include "host/ui/HoleMask.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace orvane {

// Frames a prop on the level start form and explains it. Opened with OutGamePropGuideFormArgs.
class OutGamePropGuideForm final : public GuiForm {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  Task<> CloseAnim() override;

  Routine SetRectangleGuideMask(Handle<SceneObject> item);
  Tween TweenHole(Vec4 rectangle);
  void FadeHint(float alpha);

  Handle<HoleMask> mastImage;
  Handle<Button> closeBtn;
  Handle<CanvasGroup> desCanvasGroup;
  Handle<Image> arrowImage;
  Handle<Text> propNameText;
  bool m_IsAnimComplete = false;
};

}  // namespace orvane

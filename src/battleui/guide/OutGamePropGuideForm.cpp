/*
 * Narrows a rectangular hole from the whole screen onto one prop, then fades in an arrow and a
 * description. OnOpen resets the hint and starts the mask routine, which unlocks the close button
 * at its end. Closing runs the same two effects backwards at the same time. Rectangles are held as
 * two opposite corners, the lower one first.
 */
#include "battleui/guide/OutGamePropGuideForm.h"

#include "battleui/guide/GuideFormArgs.h"
#include "framework/resource/EnumToResUtil.h"
#include "host/draw/Camera.h"
#include "host/engine/Screen.h"

namespace orvane {
namespace {

constexpr float kSeconds = 0.3f;
constexpr Vec3 kArrowOffset{0, -10, 0};
constexpr float kArrowBob = -20;

// Centred on the origin: a design size of 1000 by 2000 gives (-500, -1000, 500, 1000).
Vec4 WholeScreen() { return Vec4(-Screen::DesignSize(), Screen::DesignSize()) / 2.0f; }

PropType PropOf(PlayerGuideType guide) {
  if (guide == PlayerGuideType::PropAim) return PropType::LineOfSight;
  // Any guide other than PropAim and PropBomb is taken as the hourglass.
  return guide == PlayerGuideType::PropBomb ? PropType::Bomb : PropType::HourGlass;
}

}  // namespace

ORVANE_COMPONENT(OutGamePropGuideForm);

void OutGamePropGuideForm::DeclareFields(Fields& fields) {
  GuiForm::DeclareFields(fields);
  fields.Required("mastImage", mastImage);
  fields.Required("closeBtn", closeBtn);
  fields.Required("desCanvasGroup", desCanvasGroup);
  fields.Required("arrowImage", arrowImage);
  fields.Required("propNameText", propNameText);
}

void OutGamePropGuideForm::OnInit(const UserData& userData) {
  GuiForm::OnInit(userData);
  mastImage->SetShape(HoleMask::Shape::Rectangle);
  closeBtn->onClick.Add(this, [this] {
    // Taps before the hint appears are ignored, so the opening routine is not cut short by this
    // button.
    if (m_IsAnimComplete) Close();
  });
}

void OutGamePropGuideForm::OnOpen(const UserData& userData) {
  GuiForm::OnOpen(userData);
  const auto& args = userData.As<OutGamePropGuideFormArgs>();
  arrowImage->SetAlpha(0);
  desCanvasGroup->SetAlpha(0);
  // The form can be opened again, and the flag would still be true from the last time.
  m_IsAnimComplete = false;
  propNameText->SetText(std::string(EnumToResUtil::GetPropName(PropOf(args.Type))));
  SetRectangleGuideMask(args.item);
}

Routine OutGamePropGuideForm::SetRectangleGuideMask(Handle<SceneObject> item) {
  // Corners 0 and 2 lie diagonally opposite and so describe the frame. They are measured once, so
  // the hole does not follow an item that moves later.
  const auto corners = item->GetOrAddRect().WorldCorners();
  // Read before the wait, so the item is not needed once the hole has closed in.
  const Vec3 arrowPlace = item->Position() + kArrowOffset;
  mastImage->SetRectangle(WholeScreen());
  co_await TweenHole(Vec4(Vec2(corners[0]), Vec2(corners[2])) * Camera::kPixelsPerCanvasUnit);

  SceneObject& arrow = arrowImage->Node();
  // Stops the endless bobbing of an earlier showing, which would pull the arrow away from its new
  // place.
  Tween::KillAll(&arrow);
  arrow.SetPosition(arrowPlace);
  Tween::MoveLocalY(&arrow, arrow.LocalPosition().y + kArrowBob, 0.5f)
      .SetLoops(Tween::kForever, LoopType::Yoyo);
  FadeHint(1);
  m_IsAnimComplete = true;
}

Task<> OutGamePropGuideForm::CloseAnim() {
  FadeHint(0);
  // The hint fades over the same 0.3 seconds, so waiting for the hole covers both.
  return TweenHole(WholeScreen()).Ended();
}

Tween OutGamePropGuideForm::TweenHole(Vec4 rectangle) {
  return Tween::Value(mastImage, mastImage->Rectangle(), rectangle, kSeconds,
                      [this](Vec4 value) { mastImage->SetRectangle(value); });
}

void OutGamePropGuideForm::FadeHint(float alpha) {
  Tween::Fade(desCanvasGroup, alpha, kSeconds);
  Tween::Fade(arrowImage, alpha, kSeconds);
}

}  // namespace orvane

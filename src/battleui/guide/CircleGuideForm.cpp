/*
 * Runs the round-hole tutorial that concrete forms build on. A form calls PointAt or
 * SetCircleGuideMask after the base OnOpen has hidden the hint; the routine then narrows the hole,
 * calls OnHoleSettled, shows the hint and starts the breathing. WidenHole undoes this and serves
 * as the closing animation. Changes of radius go through TweenRadius, so a new one replaces the
 * one in progress.
 */
#include "battleui/guide/CircleGuideForm.h"

#include "host/draw/Camera.h"

namespace orvane {
namespace {

constexpr float kHoleSeconds = 0.5f;
constexpr float kBreathDepth = 10;
constexpr float kBreathSeconds = 0.5f;
constexpr float kHintSeconds = 0.3f;
constexpr Vec2 kHintDrop{0, 20};
constexpr Vec3 kHandOffset{3, -3, 0};
constexpr float kHandRoom = 200;
// Between the middles of the hole and the hint, so that neither the hole nor the hand is covered.
constexpr float kHintClearance = 340;

}  // namespace

void CircleGuideForm::DeclareFields(Fields& fields) {
  GuiForm::DeclareFields(fields);
  fields.Required("bgImage", bgImage);
  fields.Required("commonCanvasGroup", commonCanvasGroup);
  fields.Optional("animClick", animClick);
}

void CircleGuideForm::OnInit(const UserData& userData) {
  GuiForm::OnInit(userData);
  // Kept because ShowHint moves the hint away from its laid-out place.
  m_commonCanvasPos = commonCanvasGroup->Node().AnchoredPosition();
}

void CircleGuideForm::OnOpen(const UserData& userData) {
  GuiForm::OnOpen(userData);
  // A fade left from an earlier showing would otherwise overwrite the alpha set next.
  Tween::KillAll(commonCanvasGroup);
  commonCanvasGroup->SetAlpha(0);
  if (animClick) animClick->SetActive(false);
}

void CircleGuideForm::PointAt(Vec3 fieldPosition, SceneObject& marker, float radius) {
  // The marker has to be in place first, as the mask takes its centre from it.
  marker.SetPosition(Camera::Main().WorldToCanvas(fieldPosition));
  SetCircleGuideMask(&marker, radius);
}

Routine CircleGuideForm::SetCircleGuideMask(Handle<SceneObject> maskCenterGo, float radius) {
  const RectTransform* rect = maskCenterGo->GetRect();
  // The middle of the rectangle can differ from the object's position. An object without a
  // rectangle puts the hole at the form's own position.
  const Vec3 center = rect ? maskCenterGo->TransformPoint(rect->LocalRect().Center()) : Node().Position();
  bgImage->SetCenter(Vec2(center) * Camera::kPixelsPerCanvasUnit);
  bgImage->SetRadius(HoleMask::kOpenRadius);
  co_await TweenRadius(radius, kHoleSeconds);

  OnHoleSettled(center);
  ShowHint();
  // A radius of 80 swings between 80 and 90, half a second each way.
  TweenRadius(radius + kBreathDepth, kBreathSeconds)
      .SetEase(Ease::Linear)
      .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void CircleGuideForm::OnHoleSettled(Vec3 center) {
  if (!animClick) return;
  // The hand comes from the side that has room for it.
  const Vec3 mirror(bgImage->Center().x > kHandRoom ? -1 : 1, 1, 1);
  animClick->SetLocalScale(mirror);
  // With the hole beyond x = 200 the hand is flipped and its offset of 3 becomes -3, which puts it
  // on the other side.
  animClick->SetPosition(center + kHandOffset * mirror);
  animClick->SetActive(true);
}

void CircleGuideForm::ShowHint() {
  Vec2 place = m_commonCanvasPos;
  const float holeY = bgImage->Center().y;
  // The hint keeps its side and is pushed out to 340: with the hole at y = 0, a hint at 100 goes
  // to 340 and one at -100 to -340. A hint exactly level with the hole goes to the positive side.
  if (std::abs(place.y - holeY) < kHintClearance)
    place.y = holeY + std::copysign(kHintClearance, place.y - holeY);

  SceneObject& hint = commonCanvasGroup->Node();
  hint.SetAnchoredPosition(place + kHintDrop);
  Tween::MoveAnchored(&hint, place, kHintSeconds).SetEase(Ease::OutBack);
  Tween::Fade(commonCanvasGroup, 1, kHintSeconds);
}

Task<> CircleGuideForm::WidenHole() {
  // Comes first, or a mask routine still waiting could go on to show the hint and start breathing
  // on a form that is leaving.
  StopRoutines();
  if (animClick) animClick->SetActive(false);
  Tween::KillAll(commonCanvasGroup);
  Tween::Fade(commonCanvasGroup, 0, kHintSeconds);
  return TweenRadius(HoleMask::kOpenRadius, kHoleSeconds).Ended();
}

Task<> CircleGuideForm::CloseAnim() { return WidenHole(); }

Tween CircleGuideForm::TweenRadius(float radius, float seconds) {
  // Two tweens would fight over the radius. The new one starts from the current radius, so the
  // hole doesn't jump.
  Tween::KillAll(bgImage);
  return Tween::Value(bgImage, bgImage->Radius(), radius, seconds,
                      [this](float value) { bgImage->SetRadius(value); });
}

}  // namespace orvane

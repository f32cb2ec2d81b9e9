/*
 * Guides the player through using a prop. OnOpen points both the hole and the touch pass-through
 * at the objects in the arguments, then the form waits for the event that reports the prop's use.
 * For most props that event closes the form; for the laser it opens the hole and turns the whole
 * mask into a fire button. Closing cancels the wait between those two steps.
 */
#include "battleui/guide/GuideForm.h"

#include "battleui/guide/EventPermeate.h"
#include "battleui/guide/GuideFormArgs.h"
#include "framework/resource/EnumToResUtil.h"

namespace orvane {
namespace {

constexpr Vec3 kArrowOffset{0, 15, 0};
constexpr Vec3 kArrowBob{0, 8, 0};

PropType PropOf(GuideType guide) {
  switch (guide) {
    case GuideType::Laser: return PropType::Laser;
    case GuideType::Meteorite: return PropType::Meteorite;
    case GuideType::Ice: return PropType::Ice;
    // Other guides have no prop of their own here and map to None.
    default: return PropType::None;
  }
}

}  // namespace

ORVANE_COMPONENT(GuideForm);

void GuideForm::DeclareFields(Fields& fields) {
  CircleGuideForm::DeclareFields(fields);
  fields.Required("arrowImage", arrowImage);
  fields.Required("handBtn", handBtn);
  fields.Required("propNameText", propNameText);
}

void GuideForm::OnInit(const UserData& userData) {
  CircleGuideForm::OnInit(userData);
  m_Permeate = Node().Get<EventPermeate>();
  m_ScreenBtn = bgImage->Node().Get<Button>();
  m_ScreenBtn->onClick.Add(this, &GuideForm::FireLaser);
}

void GuideForm::OnOpen(const UserData& userData) {
  CircleGuideForm::OnOpen(userData);
  const auto& args = userData.As<GuideFormArgs>();
  // Off until the laser's second step, or a tap on the mask would shoot during the first.
  m_ScreenBtn->SetEnabled(false);
  arrowImage->Node().SetActive(false);
  handBtn->SetActive(false);
  propNameText->SetText(std::string(EnumToResUtil::GetPropName(PropOf(args.Type))));
  GameEntry::Event().Subscribe(this, &GuideForm::OnPropGuide);
  m_Permeate->target = args.targetGo;
  SetCircleGuideMask(args.maskCenterGo, args.CircleRadius);
}

void GuideForm::OnClose(bool isShutdown, const UserData& userData, bool isPopStack) {
  CircleGuideForm::OnClose(isShutdown, userData, isPopStack);
  // OnPropGuide may still be waiting for the hole to widen and would otherwise enable the screen
  // button on a closed form.
  CancelTasks();
  if (!isShutdown) GameEntry::Event().UnsubscribeAll(this);
}

void GuideForm::OnHoleSettled(Vec3 center) {
  SceneObject& arrow = arrowImage->Node();
  // The bobbing loops without end, so one from an earlier showing must stop before the arrow is
  // placed. The base version is not called, so its tapping hand stays hidden.
  Tween::KillAll(&arrow);
  arrow.SetPosition(center + kArrowOffset);
  arrow.SetActive(true);
  arrowImage->SetAlpha(0);
  Tween::Fade(arrowImage, 1, 0.3f);
  Tween::Move(&arrow, arrow.Position() + kArrowBob, 0.5f).SetLoops(Tween::kForever, LoopType::Yoyo);
}

Task<> GuideForm::OnPropGuide(PropGuideEventArgs e) {
  // Only the first press counts.
  if (!std::exchange(m_Permeate->target, nullptr)) co_return;
  arrowImage->Node().SetActive(false);
  if (e.GuideType != GuideType::Laser) co_return Close();

  handBtn->SetActive(true);
  co_await WidenHole();
  // Enabled after the hole is wide open, so a tap during the widening does not fire.
  m_ScreenBtn->SetEnabled(true);
}

void GuideForm::FireLaser() {
  GameEntry::Event().Fire(EmitterShootEventArgs::Create());
  // Keeps a second tap during the closing animation from firing again.
  m_ScreenBtn->SetEnabled(false);
  handBtn->SetActive(false);
  Close();
}

}  // namespace orvane

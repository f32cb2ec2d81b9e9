/*
 * Zooms a hint in, bobs its arrow and zooms it out again on a tap. Show resets the state that the
 * last showing left behind, and Close tells the game controller when the hint is gone, which is
 * what the battle waits for. Disabling the panel stops its tweens.
 */
#include "battleui/hud/AimGuidePanel.h"

#include "battle/controller/GameController.h"
#include "framework/ui/GuiForm.h"
#include "host/core/Time.h"

namespace orvane {
namespace {

constexpr float kZoomSeconds = 0.5f;
constexpr float kReadingSeconds = 1;
constexpr Vec2 kArrowBob{0, 20};

}  // namespace

ORVANE_COMPONENT(AimGuidePanel);

void AimGuidePanel::DeclareFields(Fields& fields) {
  fields.Required("arrow", arrow);
  fields.Required("text", text);
  fields.Required("content", content);
  fields.Required("closeBtn", closeBtn);
}

void AimGuidePanel::OnCreate() {
  // Remembered before any bobbing, as the arrow can be stopped anywhere along its way.
  m_ArrowHome = arrow->AnchoredPosition();
  closeBtn->onClick.Add(this, &AimGuidePanel::Close);
}

void AimGuidePanel::OnDisable() {
  Tween::KillAll(content);
  Tween::KillAll(arrow);
}

void AimGuidePanel::Show(std::string hint) {
  Node().SetActive(true);
  text->SetText(std::move(hint));
  m_OpenTime = Time::RealNow();
  m_IsClosing = false;
  arrow->SetAnchoredPosition(m_ArrowHome);
  content->SetLocalScale(0);
  // The arrow starts to bob once the zoom has finished.
  Tween::Scale(content, 1, kZoomSeconds).SetEase(Ease::OutBack).OnComplete(this, &AimGuidePanel::BobArrow);
}

void AimGuidePanel::BobArrow() {
  Tween::MoveAnchored(arrow, m_ArrowHome + kArrowBob, 1)
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::kForever, LoopType::Yoyo);
}

Routine AimGuidePanel::Close() {
  // The time is tested first, so a tap that comes too early doesn't mark the panel as closing and
  // block later ones. Once a tap is accepted, further ones find the mark set and return. The
  // half-second zoom counts towards the reading time.
  if (Time::RealNow() - m_OpenTime < kReadingSeconds || std::exchange(m_IsClosing, true)) co_return;
  GuiForm::PlayClickFeedback();
  co_await Tween::Scale(content, 0, kZoomSeconds).SetEase(Ease::InBack);
  GameController::Ins()->BattleFormTaskIsOk = true;
  Node().SetActive(false);
}

}  // namespace orvane

/*
 * Counts down the ice time given to Play, in playing states only, and fades the rime in while time
 * is left and out afterwards.
 */
#include "battleui/hud/FrostEffect.h"

#include "battle/controller/GameController.h"
#include "host/core/Time.h"

namespace orvane {
namespace {

constexpr float kFadeSeconds = 0.4f;

}  // namespace

ORVANE_COMPONENT(FrostEffect);

void FrostEffect::DeclareFields(Fields& fields) {
  fields.Required("snow", snow);
  fields.Required("rime", rime);
}

void FrostEffect::Play(float seconds) {
  // Added, not set: 5 s on top of 2 s left give 7.
  m_SecondsLeft += seconds;
  snow->Play();
}

void FrostEffect::Stop() {
  m_SecondsLeft = 0;
  snow->Stop();
}

void FrostEffect::OnDisable() {
  m_SecondsLeft = 0;
  if (rime) rime->SetAlpha(0);
}

void FrostEffect::OnFrame() {
  if (m_SecondsLeft > 0 && IsPlaying(GameController::Ins()->State())) {
    m_SecondsLeft -= Time::DeltaTime();
    if (m_SecondsLeft <= 0) Stop();
  }
  // A full fade takes 0.4 s, so a frame of 0.02 s moves the alpha by 0.05.
  const float change = Time::DeltaTime() / kFadeSeconds;
  rime->SetAlpha(Clamp01(rime->Alpha() + (m_SecondsLeft > 0 ? change : -change)));
}

}  // namespace orvane

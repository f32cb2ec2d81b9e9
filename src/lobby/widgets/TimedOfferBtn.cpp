/*
 * Runs an offer button's countdown: Show starts it, and each tick rewrites the time until IsOn
 * turns false, which hides the button and calls OnEnded.
 */
#include "lobby/widgets/TimedOfferBtn.h"

#include "lobby/widgets/Countdown.h"

namespace orvane {

void TimedOfferBtn::DeclareFields(Fields& fields) { fields.Required("remainTimeText", remainTimeText); }

void TimedOfferBtn::Show() {
  // Without this, a repeated Show would leave two countdowns writing to the same label.
  StopRoutines();
  Node().SetActive(IsOn());
  // Under a hidden parent this is false even for an active button, and no countdown starts.
  if (Node().IsActiveInHierarchy()) CountDown();
}

void TimedOfferBtn::Follow() {
  if (!Node().IsActiveSelf() && IsOn()) Show();
}

Routine TimedOfferBtn::CountDown() {
  while (IsOn()) {
    remainTimeText->SetText(Countdown::Glyphs(EndTime() - DateTime::Now()));
    OnTick();
    co_await Seconds(Countdown::kTickSeconds);
  }
  Node().SetActive(false);
  OnEnded();
}

}  // namespace orvane

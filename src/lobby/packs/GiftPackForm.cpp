/*
 * Runs the form for a limited pack, with the pack and two field names fixed by the subclass's
 * Kind. A normal opening counts down to the end of the window, then announces a shop refresh and
 * closes. An opening for an expired offer shows it as ended, and polls until a new window opens
 * and can be counted down. Buying closes the form once the pack is delivered.
 */
#include "lobby/packs/GiftPackForm.h"

#include "framework/events/GameEvents.h"
#include "lobby/packs/FirstChargeOpenArgs.h"
#include "lobby/packs/GiftPack.h"
#include "lobby/widgets/Countdown.h"

namespace orvane {

ORVANE_COMPONENT(FirstChargeForm);
ORVANE_COMPONENT(TodayGiftForm);

void GiftPackForm::DeclareFields(Fields& fields) {
  ClosableForm::DeclareFields(fields);
  // The two forms name their button and time label differently, so these names come from Kind.
  fields.Required(m_Kind.buyButtonField, m_BuyButton);
  fields.Required(m_Kind.remainTimeField, m_RemainTimeText);
  fields.Required("awardRoot", awardRoot);
  m_PriceTag.DeclareFields(fields);
}

const GiftPackData& GiftPackForm::Pack() const { return GiftPack::Limited(m_Kind.limitType); }

void GiftPackForm::OnInit(const UserData& userData) {
  ClosableForm::OnInit(userData);
  // The form owns just the closing step; delivery belongs to GiftPack::Buy and doesn't depend on
  // the form.
  m_BuyButton->onClick.Add(this, [this] { GiftPack::Buy(Pack(), {this, [this] { Close(); }}); });
  awardRoot->Show(ToAwards(Pack()));
  m_PriceTag.Show(Pack().Style);
}

void GiftPackForm::OnOpen(const UserData& userData) {
  ClosableForm::OnOpen(userData);
  const auto* args = userData.TryAs<FirstChargeOpenArgs>();
  if (args && args->IsExpireBuy) {
    m_RemainTimeText->SetText(Countdown::kEnded);
    // Recorded as soon as the ended offer shows, so FirstChargeBtn::OnEnded doesn't open it again
    // for the same end.
    GiftPack::SetEndKnown(Pack());
    AwaitNextWindow();
  } else {
    // A pack that was bought a moment ago, or whose window has moved on, still has an end time ahead.
    StartCountDown(GiftPack::IsOnSale(Pack()) ? GiftPack::EndTime(Pack()) : DateTime::Now());
  }
}

// Asking IsOnSale also moves a passed window on, so the end time is read after it says yes. While
// the pack stays off sale the wait goes on.
Routine GiftPackForm::AwaitNextWindow() {
  while (!GiftPack::IsOnSale(Pack())) co_await Seconds(Countdown::kTickSeconds);
  StartCountDown(GiftPack::EndTime(Pack()));
}

Routine GiftPackForm::StartCountDown(DateTime lockTime) {
  co_await Countdown::UntilEnded(m_RemainTimeText, lockTime);
  GameEntry::Event().Fire(ShopRefreshEventArgs::Create());
  Close();
}

}  // namespace orvane

/*
 * Drives the home page's piggy bank button: its coin count, its animation and what happens when
 * the period ends. Coins that arrive come as an event, which plays the arrival state and counts
 * up; a drop is noticed on the tick instead. Both paths meet in CountCoins, which keeps
 * m_ShownCoins as the amount last put on show.
 */
#include "lobby/piggybank/PiggyBankBtn.h"

#include "framework/GameEntry.h"
#include "framework/events/GameEvents.h"
#include "lobby/piggybank/PiggyBank.h"
#include "lobby/widgets/Numbers.h"

namespace orvane {

class PiggyBankForm;

namespace {

constexpr float kCountSeconds = 0.3f;
constexpr char kArrivalState[] = "baoxianxiangzianim 1";
constexpr char kRestState[] = "baoxianxiangzianim";

}  // namespace

ORVANE_COMPONENT(PiggyBankBtn);

void PiggyBankBtn::DeclareFields(Fields& fields) {
  TimedOfferBtn::DeclareFields(fields);
  fields.Required("curCoinText", curCoinText);
  fields.Required("animator", animator);
}

void PiggyBankBtn::OnEnable() {
  GameEntry::Event().Subscribe<OnPiggyBankCoinChangeEventArgs>(this, &PiggyBankBtn::OnCoinChange);
  // Coins may have changed while the button was disabled and unsubscribed, so it counts afresh.
  CountCoins();
}

void PiggyBankBtn::OnDisable() {
  if (GameEntry::IsInitialized()) GameEntry::Event().UnsubscribeAll(this);
}

bool PiggyBankBtn::IsOn() { return PiggyBank::Record().IsPiggyBankOn(); }

DateTime PiggyBankBtn::EndTime() { return PiggyBank::EndTime(); }

// A purchase late in the period empties the bank and leaves it on. Coins that come in are announced.
void PiggyBankBtn::OnTick() {
  // With 500 shown and the bank emptied to 0, the tick counts down. A rise to 600 fails the test
  // and is left to the event, which also plays the arrival.
  if (PiggyBank::Record().CurCoinCount() < m_ShownCoins) CountCoins();
}

void PiggyBankBtn::OnEnded() {
  // Just a full bank gets a closing offer. The value passed is what makes the form open as the
  // last chance.
  if (PiggyBank::Record().IsFull()) GameEntry::UI().OpenUIForm<PiggyBankForm>(true, UIGroup::PopUp);
}

void PiggyBankBtn::OnCoinChange() {
  animator->Play(kArrivalState);
  CountCoins();
}

void PiggyBankBtn::CountCoins() {
  // Stored before the count starts, so ticks during the animation compare with its target and
  // don't start it again.
  m_ShownCoins = PiggyBank::Record().CurCoinCount();
  // The end of the count also ends the arrival animation, by going back to the rest state.
  CountTo(curCoinText, m_ShownCoins, kCountSeconds).OnComplete(this, [this] { animator->Play(kRestState); });
}

}  // namespace orvane

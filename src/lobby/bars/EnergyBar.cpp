/*
 * Draws the energy display from the energy record and the configured maximum, keeping no copy of
 * either. One redraw serves two callers: a clock that runs while the bar is enabled, and the event
 * for a changed energy amount. The same test of whether there is room decides the add button, the
 * icon and whether a click opens the purchase form.
 */
#include "lobby/bars/EnergyBar.h"

#include "config/GlobalDataTable.h"
#include "framework/GameEntry.h"
#include "framework/resource/EnumToResUtil.h"
#include "framework/values/PropTypeUtil.h"
#include "lobby/widgets/Countdown.h"
#include "lobby/widgets/Pictures.h"
#include "playerdata/records/LocalEnergyData.h"

namespace orvane {

class BuyEnergyForm;

namespace {

LocalEnergyData& Energy() { return UserDataManager::LocalData<LocalEnergyData>(); }

bool CanBuy() {
  return !Energy().IsUnLimitEnergy() && Energy().EnergyCount() < GlobalDataTable::Numbers().EnergyMax;
}

}  // namespace

ORVANE_COMPONENT(EnergyBar);

void EnergyBar::DeclareFields(Fields& fields) {
  fields.Required("energyText", energyText);
  fields.Required("iconImage", iconImage);
  fields.Required("buyEnergyBtn", buyEnergyBtn);
  fields.Required("AddButtonObj", AddButtonObj);
}

void EnergyBar::OnCreate() { buyEnergyBtn->onClick.Add(this, &EnergyBar::OnClickBuyEnergyBtn); }

void EnergyBar::OnEnable() {
  FollowClock();
  GameEntry::Event().Subscribe(this, &EnergyBar::OnPropAmountChange);
}

void EnergyBar::OnDisable() {
  // The clock has no end of its own; left running, it would be joined by a second one at the next
  // enabling.
  StopRoutines();
  if (GameEntry::IsInitialized()) GameEntry::Event().UnsubscribeAll(this);
}

void EnergyBar::OnPropAmountChange(const OnPropAmountChangeEventArgs& e) {
  if (PropTypeUtil::IsEnergy(e.PropType)) OnEnergyAmountChange();
}

// Neither regeneration nor the end of unlimited energy is announced by an event.
Routine EnergyBar::FollowClock() {
  for (;;) {
    OnEnergyAmountChange();
    co_await Seconds(Countdown::kTickSeconds);
  }
}

void EnergyBar::OnEnergyAmountChange() {
  AddButtonObj->SetActive(CanBuy());
  if (Energy().IsUnLimitEnergy()) {
    ShowSprite(iconImage, EnumToResUtil::GetUnLimitEnergyIcon());
    energyText->SetText(Countdown::Minutes(Energy().EndTime() - DateTime::Now()));
  } else {
    // With a maximum of 5, a count of 3 gives the normal icon and "3/5", while 5 gives the full
    // icon and "5/5".
    ShowSprite(iconImage,
               CanBuy() ? EnumToResUtil::GetNormalEnergyIcon() : EnumToResUtil::GetMaxEnergyIcon());
    energyText->SetText(fmt::format("{}/{}", Energy().EnergyCount(), GlobalDataTable::Numbers().EnergyMax));
  }
}

void EnergyBar::OnClickBuyEnergyBtn() {
  // Tested again because hiding the add object does not stop clicks on this separate button.
  if (CanBuy()) GameEntry::UI().OpenUIForm<BuyEnergyForm>();
}

}  // namespace orvane

/*
 * Flips one stored switch on a tap and redraws the picture from the record. The bar keeps no copy
 * of the switch, so bars with the same effectType agree as soon as each has redrawn.
 */
#include "lobby/settings/SettingBar.h"

#include "lobby/widgets/Pictures.h"

namespace orvane {

namespace {

LocalSettingData& Switches() { return UserDataManager::LocalData<LocalSettingData>(); }

}  // namespace

ORVANE_COMPONENT(SettingBar);

void SettingBar::DeclareFields(Fields& fields) {
  fields.Required("btnImage", btnImage);
  fields.Required("clickBtn", clickBtn);
  fields.Required("effectType", effectType);
}

void SettingBar::OnClick() {
  Switches().ChangeCheckedStateByType(effectType);
  SpriteFresh();
}

void SettingBar::SpriteFresh() {
  ShowSprite(btnImage,
             Switches().GetCheckedStateByType(effectType) == CheckedState::On ? "Setting_On" : "Setting_Off");
}

}  // namespace orvane

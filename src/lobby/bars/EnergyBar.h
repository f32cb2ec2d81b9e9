#pragma once

#include "framework/events/GameEvents.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace orvane {

// Shows the player's energy, or the time left of unlimited energy, and offers more while there is room.
class EnergyBar : public Component {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPropAmountChange(const OnPropAmountChangeEventArgs& e);
  void OnEnergyAmountChange();
  void OnClickBuyEnergyBtn();
  Routine FollowClock();

  Handle<Text> energyText;
  Handle<Image> iconImage;
  Handle<Button> buyEnergyBtn;
  Handle<SceneObject> AddButtonObj;
};

}  // namespace orvane

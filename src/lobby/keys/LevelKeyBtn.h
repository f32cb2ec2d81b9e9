#pragma once

#include "framework/events/GameEvents.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace orvane {

// The keys on the lobby's button, against those that the next chest needs.
class LevelKeyBtn : public Component {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnPropAmountChange(const OnPropAmountChangeEventArgs& e);
  void ShowProgress();

  Handle<Text> progressText;
  Handle<Image> progressImage;
};

}  // namespace orvane

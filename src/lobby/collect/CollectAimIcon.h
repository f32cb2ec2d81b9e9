#pragma once

#include "host/ui/Text.h"

namespace orvane {

// The amount under the collection task's reward icon, which shows only while the reward is presented.
class CollectAimIcon : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  void SetActive(bool isOn) { amountObj->SetActive(isOn); }
  void SetText(std::string text) { amountText->SetText(std::move(text)); }

 private:
  void OnEnable() override { SetActive(false); }

  Handle<SceneObject> amountObj;
  Handle<Text> amountText;
};

}  // namespace orvane

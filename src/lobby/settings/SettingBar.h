#pragma once

#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "playerdata/records/LocalSettingData.h"

namespace orvane {

constexpr auto FieldNames(EffectType) {
  return std::to_array<std::string_view>({"None", "Music", "Sound", "Vibrate"});
}

// The switch for music, sound or vibration.
class SettingBar : public Component {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnCreate() override { clickBtn->onClick.Add(this, &SettingBar::OnClick); }
  // The same switch may have been thrown on another form meanwhile.
  void OnEnable() override { SpriteFresh(); }
  void OnClick();
  void SpriteFresh();

  Handle<Image> btnImage;
  Handle<Button> clickBtn;
  EffectType effectType{};
};

}  // namespace orvane

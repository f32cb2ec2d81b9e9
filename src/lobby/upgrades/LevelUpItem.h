#pragma once

#include "config/Enums.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace orvane {

// The row of one vary-ball effect on the upgrade page: its level, and what the next one gains and costs.
class LevelUpItem : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void Init(VaryBallType type);

 private:
  void OnCreate() override { levelUpBtn->onClick.Add(this, &LevelUpItem::OnClickLevelUpBtn); }
  void OnClickLevelUpBtn();

  Handle<Text> levelText;
  Handle<Text> descText;
  Handle<Text> improveText;
  Handle<Image> progressImage;
  Handle<SceneObject> levelUpBtnImageObj;
  Handle<Text> levelUpBtnDesText;
  Handle<Button> levelUpBtn;
  Handle<SceneObject> levelMaxObj;
  VaryBallType m_VaryBallType{};
};

}  // namespace orvane

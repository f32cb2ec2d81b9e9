#pragma once

#include "config/Enums.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace orvane {

// A slot of the level start form, in which the player chooses one prop for the level, or buys it.
class StartGamePropItem final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  // `freeType` is the prop that the level's tutorial gives, which is chosen for the player.
  void Init(PropType freeType);
  // Takes a chosen prop from the player's stock, unless it is free. Gives whether it is chosen.
  bool Spend() const;

 private:
  void OnCreate() override;
  void OnClickCommonBtn();
  void ChangeState(bool isUse);
  Task<> ShowIcon();

  PropType propType{};
  Handle<Image> bgImage;
  Handle<Image> iconImage;
  Handle<SceneObject> adIcon;
  Handle<SceneObject> usingIcon;
  Handle<SceneObject> amountObj;
  Handle<Text> amountText;
  Handle<Text> nameText;
  Handle<Button> commonBtn;

  bool m_IsUse = false;
  bool m_IsUnLock = false;
  bool m_IsForeUse = false;
};

}  // namespace orvane

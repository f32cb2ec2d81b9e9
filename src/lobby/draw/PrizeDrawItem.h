/*
 * Declares a prize slot with two independent markers: the light that passes over it while a draw
 * runs, and the mark it wears when it has won.
 */
#pragma once

#include "config/Enums.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace orvane {

// One slot of the prize draw's ring.
class PrizeDrawItem : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  void Init(PropType type, int amount);
  void Select() { selectObj->SetActive(true); }
  void Unselect() { selectObj->SetActive(false); }
  void SetDrawState(bool isWon) { drawOnObj->SetActive(isWon); }

 private:
  Handle<Image> bgImage;
  Handle<Image> iconImage;
  Handle<Text> nameText;
  Handle<Text> amountText;
  Handle<SceneObject> minutesObj;
  Handle<SceneObject> selectObj;
  Handle<SceneObject> drawOnObj;
};

}  // namespace orvane

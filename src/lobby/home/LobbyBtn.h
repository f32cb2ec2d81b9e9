#pragma once

#include "host/tween/Tween.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace orvane {

// A tab of the lobby's bottom bar, which grows while its page is the current one.
class LobbyBtn : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  void Init(float selectedWidth, float unselectedWidth, bool isSelected);
  void TurnSelected() { Turn(true); }
  void TurnUnselected() { Turn(false); }

 private:
  void OnCreate() override { m_OriIconPos = imageRect->AnchoredPosition(); }
  void Turn(bool isSelected);
  void Show(float selection);

  Handle<RectTransform> rect;
  Handle<SceneObject> imageRect;
  Handle<Image> selectImage;
  Handle<Text> text;
  Handle<SceneObject> titleImageTransform;
  float m_SelectedWidth = 0;
  float m_UnselectedWidth = 0;
  Vec2 m_OriIconPos;
  float m_Selection = 0;  // 0 at rest, 1 fully selected.
};

}  // namespace orvane

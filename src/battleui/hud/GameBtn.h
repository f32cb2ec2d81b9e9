#pragma once

#include "config/Enums.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace orvane {

// A button with a picture. With a `propType` it also shows that prop's stock, and needs the badges for that.
class GameBtn final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  // For a new level, whose free prop is never locked: its tutorial waits for this button.
  void Init(PropType freeProp);
  void Refresh();

  void AddListener(Callback<> action) { button->onClick.Add(std::move(action)); }
  void SetSprite(AssetRef<Sprite> sprite) { image->SetSprite(std::move(sprite)); }
  PropType Prop() const { return propType; }
  bool IsUnLock() const { return m_IsUnLock; }
  bool IsUnLimit() const { return m_IsUnLimit; }
  bool Interactable() const { return button->IsInteractable(); }
  void SetInteractable(bool interactable);

 private:
  Handle<Button> button;
  Handle<Image> image;
  Handle<CanvasGroup> canvasGroup;
  PropType propType{};
  Handle<SceneObject> amountObj;
  Handle<Text> amountText;
  Handle<SceneObject> unLimitObj;
  Handle<SceneObject> lockObj;
  Handle<SceneObject> buyIconObj;

  bool m_IsUnLock = false;
  bool m_IsUnLimit = false;
};

}  // namespace orvane

#pragma once

#include "host/tween/Tween.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"

namespace orvane {

// The hint that opens some levels. The battle waits until the player has tapped it away.
class AimGuidePanel final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  void Show(std::string hint);
  // Ignored during the hint's first second.
  Routine Close();

 private:
  void OnCreate() override;
  void OnDisable() override;
  void BobArrow();

  Handle<SceneObject> arrow;
  Handle<Text> text;
  Handle<SceneObject> content;
  Handle<Button> closeBtn;

  Vec2 m_ArrowHome;
  double m_OpenTime = 0;
  bool m_IsClosing = false;
};

}  // namespace orvane

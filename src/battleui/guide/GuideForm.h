#pragma once

#include "battleui/guide/CircleGuideForm.h"
#include "framework/events/GameEvents.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace orvane {

class EventPermeate;

// Teaches a prop of the battle screen: a tap in the hole reaches its real button. The laser has a second
// step, in which a tap anywhere fires it. Opened with GuideFormArgs.
class GuideForm final : public CircleGuideForm {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData, bool isPopStack) override;
  void OnHoleSettled(Vec3 center) override;

  Task<> OnPropGuide(PropGuideEventArgs e);
  void FireLaser();

  Handle<Image> arrowImage;
  Handle<SceneObject> handBtn;
  Handle<Text> propNameText;

  Handle<EventPermeate> m_Permeate;  // On the root.
  Handle<Button> m_ScreenBtn;        // On the mask.
};

}  // namespace orvane

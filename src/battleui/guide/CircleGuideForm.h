#pragma once

#include "framework/ui/GuiForm.h"
#include "host/ui/HoleMask.h"

namespace orvane {

// A tutorial that darkens the screen around a round hole. The hole closes in on its target, breathes there
// while a hint shows beside it, and opens wide again as the form closes.
class CircleGuideForm : public GuiForm {
 public:
  void DeclareFields(Fields& fields) override;

 protected:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  Task<> CloseAnim() override;

  Routine SetCircleGuideMask(Handle<SceneObject> maskCenterGo, float radius);
  // Lays `marker` over a point of the field and puts the hole around it.
  void PointAt(Vec3 fieldPosition, SceneObject& marker, float radius);
  // Shows what points at the hole; `center` is in the world.
  virtual void OnHoleSettled(Vec3 center);
  // Also takes the hint away.
  Task<> WidenHole();

  Handle<HoleMask> bgImage;

 private:
  void ShowHint();
  Tween TweenRadius(float radius, float seconds);

  Handle<CanvasGroup> commonCanvasGroup;  // The hint.
  Handle<SceneObject> animClick;          // A tapping hand; optional.

  Vec2 m_commonCanvasPos;
};

}  // namespace orvane

#pragma once

#include "battleui/guide/CircleGuideForm.h"

// The tutorials that point at something on the field. Each is opened with that thing's world position.
namespace orvane {

// A tap on the ball in the hole shoots at it.
class ShootGuideForm : public CircleGuideForm {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClickCompleteBtn();

  Handle<Button> completeBtn;
};

// The same, with a bomb in the emitter.
class BombGuideForm final : public ShootGuideForm {};

// A tap on the emitter swaps its two balls.
class ChangeBallGuideForm final : public CircleGuideForm {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClickChangeBallBtn();

  Handle<SceneObject> flagTransform;
  Handle<Button> emitterChangeBallBtn;
};

// Only explains the hourglass.
class HourGlassGuideForm final : public CircleGuideForm {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnHoleSettled(Vec3) override { m_IsAnimComplete = true; }

  Handle<SceneObject> flagTransform;
  Handle<Button> closeBtn;
  bool m_IsAnimComplete = false;
};

}  // namespace orvane

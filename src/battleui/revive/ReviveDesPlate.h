#pragma once

#include "config/Enums.h"
#include "framework/core/UserData.h"
#include "host/ui/Canvas.h"
#include "host/ui/Text.h"

// The pages of the revive offer, which take turns in one place.
namespace orvane {

class AimBall;
class CollectTaskPlate;

class ReviveDesPlate : public Component {
 public:
  // Leaves the plate transparent.
  virtual void Init(const UserData& userData);
  Task<> Appear();
  virtual Task<> Disappear();

 private:
  void OnCreate() override;
  Task<> Slide(float fromX, float toX, float alpha);

  Handle<CanvasGroup> m_CanvasGroup;
  Vec2 m_OriPos;
};

// What a revive gives. Takes the bonus PropType.
class ReviveDesFirst final : public ReviveDesPlate {
 public:
  void DeclareFields(Fields& fields) override;
  void Init(const UserData& userData) override;
  Task<> Disappear() override;

 private:
  void HideContents();

  Handle<SceneObject> plate1;  // No bonus.
  Handle<SceneObject> plate2;  // A bomb.
  Handle<SceneObject> plate3;  // A laser.
};

// The collection task's balls that giving up loses. Takes their count.
class ReviveDesSecond final : public ReviveDesPlate {
 public:
  void DeclareFields(Fields& fields) override;
  void Init(const UserData& userData) override;

 private:
  Handle<AimBall> aimBall;
};

// How far the collection task has come.
class ReviveDesThird final : public ReviveDesPlate {
 public:
  void DeclareFields(Fields& fields) override;
  void Init(const UserData& userData) override;

 private:
  Handle<CollectTaskPlate> collectTaskPlate;
};

// The last word.
class ReviveDesThird2 final : public ReviveDesPlate {};

// Shows the shots that a revive adds, on the levels that count shots.
class ReviveDesItem final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnEnable() override;

  std::vector<Handle<SceneObject>> stepsList;
  Handle<Text> stepsText;
};

}  // namespace orvane

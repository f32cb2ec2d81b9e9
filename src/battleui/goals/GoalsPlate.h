#pragma once

#include "battleui/goals/AimBall.h"
#include "host/content/Template.h"
#include "host/core/OrderedMap.h"

namespace orvane {

// The goals of the running level, in the battle screen's top bar.
class GoalsPlate final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  void Init();
  void OnClose();

  // Whether cleared balls of this type fly to a goal.
  bool IsAimBallType(BallType ballType) const;
  void OnBallClear(BallType ballType);
  // Throws for a type that counts towards no goal.
  Vec3 GetAimPos(BallType ballType) const;

 private:
  BallType GoalOf(BallType ballType) const;

  Handle<SceneObject> goalsRoot;
  Handle<SceneObject> clearAll;
  AssetRef<Template> aimBallTemplate;

  OrderedMap<BallType, Handle<AimBall>> m_AimBalls;
};

}  // namespace orvane

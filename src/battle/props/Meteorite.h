#pragma once

#include "battle/chain/BallBase.h"

namespace orvane {

struct MeteoriteShowArgs {
  BallRef TargetBall;
};

// Falls on one chain ball. If that has left the chain by then, it lands where the ball last was.
class Meteorite final : public BattleObject {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnShow(const UserData& info) override;
  void OnPhysicsStep() override;
  Task<> ClearSelf();

  Handle<SceneObject> meteorite;
  Handle<SceneObject> bomb;
  BallRef m_TargetBall;
  Vec3 m_LastPos;
  bool m_IsShoot = false;
};

}  // namespace orvane

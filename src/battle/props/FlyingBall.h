#pragma once

#include "battle/chain/BallBase.h"

namespace orvane {

struct FlyingBallArgs {
  BallType ballType{};
  Vec3 Pos;
};

// Released by a cleared flying ball: it wanders until it finds a chain ball to home on, and removes that.
class FlyingBall final : public BattleObject {
 public:
  void DeclareFields(Fields& fields) override;
  // None while it wanders.
  BallType TargetBallType() const;

 private:
  void OnShow(const UserData& info) override;
  void OnHide(const UserData& info) override;
  void OnFrame() override;
  BallBase* FindTargetBall();
  void NoTargetBallMove();
  // Returns whether it has arrived.
  bool FlyTowards(Vec3 point, float speed);

  Handle<BallView> m_View;
  Handle<class Animator> m_Animator;
  BallType m_BallType{};
  BallRef m_TargetBall;
  Vec3 m_TargetPos;
};

}  // namespace orvane

#pragma once

#include "battle/shots/ShootBall.h"

namespace orvane {

// The bomb prop's shot. It never joins a chain: it explodes, once, on the first ball it touches.
class BombBall final : public ShootBall {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnShow(const UserData& info) override;
  void OnContact(Collider& other) override;
  float FlightSeconds() const override { return 2; }
  void OnMiss() override { ClearSelf(); }
  Task<> ClearSelf();

  Handle<SceneObject> explosion;
  Handle<SceneObject> bombEffectObj;
  Handle<SceneObject> spriteObj;
};

// Hits every chain ball that its trigger touches: a blast, or the laser's beam.
class BombExplosion : public Component {
 private:
  void OnContact(Collider& other) final;
};

}  // namespace orvane

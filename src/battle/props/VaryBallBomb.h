#pragma once

#include "battle/BattleObject.h"
#include "host/tasks/Task.h"

namespace orvane {

class CircleCollider;

struct VaryBallBombArgs {
  Vec3 Pos;
};

// The blast of a bomb vary ball, as wide as the player's upgrade makes it.
class VaryBallBomb final : public BattleObject {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnShow(const UserData& info) override;
  Task<> Explode();

  Handle<CircleCollider> bombCollider2D;
  Handle<SceneObject> effect;  // Drawn for a radius of 1.
};

}  // namespace orvane

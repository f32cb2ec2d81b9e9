#pragma once

#include <map>

#include "battle/BattleObject.h"
#include "config/Enums.h"
#include "host/tasks/Task.h"

namespace orvane {

struct BallBrokenPoolArgs {
  BallType ballType{};
  Vec3 Position;
};

// The burst where a ball was removed: one child effect for each colour, for grass and for sand.
class BallBroken final : public BattleObject {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnShow(const UserData& info) override;
  Routine HideLater();

  std::map<BallType, Handle<SceneObject>> m_Effects;
};

}  // namespace orvane

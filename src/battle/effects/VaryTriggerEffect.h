#pragma once

#include "battle/BattleObject.h"
#include "config/Enums.h"

namespace orvane {

class SpriteRenderer;

struct VaryTriggerEffectArgs {
  VaryBallType Type{};
  Vec3 Position;
};

// The icon that swells and fades where a vary ball goes off.
class VaryTriggerEffect final : public BattleObject {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnShow(const UserData& info) override;

  Handle<SpriteRenderer> iconSpriteRenderer;
};

}  // namespace orvane

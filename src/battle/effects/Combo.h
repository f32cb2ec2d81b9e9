#pragma once

#include "battle/BattleObject.h"

namespace orvane {

class SpriteRenderer;

struct ComboArgs {
  int ComboCount = 0;
  Vec3 Position;
};

// The label that rises from a clear in a chain reaction.
class Combo final : public BattleObject {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnShow(const UserData& info) override;

  Handle<SpriteRenderer> desSprite;
  Handle<SpriteRenderer> charSprite;
  Handle<SpriteRenderer> numSprite1;
  Handle<SpriteRenderer> numSprite2;
  float m_FarthestX = 0;  // Keeps the label on the screen.
  float m_HighestY = 0;   // And below the top bar.
};

}  // namespace orvane

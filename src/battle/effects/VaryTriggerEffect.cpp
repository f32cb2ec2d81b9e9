/*
 * Shows a vary ball's icon at a point, grows it to five times its size while it fades, then hides
 * it.
 */
#include "battle/effects/VaryTriggerEffect.h"

#include "battle/BattleRes.h"
#include "host/draw/SpriteRenderer.h"
#include "host/tween/Tween.h"

namespace orvane {

ORVANE_COMPONENT(VaryTriggerEffect);

void VaryTriggerEffect::DeclareFields(Fields& fields) {
  fields.Required("iconSpriteRenderer", iconSpriteRenderer);
}

void VaryTriggerEffect::OnShow(const UserData& info) {
  constexpr float kSeconds = 0.8f;
  static constexpr float kFinalScale = 5;
  const auto& args = info.As<VaryTriggerEffectArgs>();
  iconSpriteRenderer->SetSprite(BattleRes::GetVaryBallGameIcon(args.Type));
  Node().SetPosition(args.Position);
  Tween::Run(&Node(), kSeconds, [this](float t) {
    Node().SetLocalScale(Lerp(1.0f, kFinalScale, t));
    iconSpriteRenderer->SetAlpha(1 - t);
  }).OnComplete(this, &VaryTriggerEffect::Hide);
  // Sets the starting look at once, since an earlier run ends at scale 5 and alpha 0. At t = 0.5
  // the tween gives scale 3 and alpha 0.5.
  Node().SetLocalScale(1);
  iconSpriteRenderer->SetAlpha(1);
}

}  // namespace orvane

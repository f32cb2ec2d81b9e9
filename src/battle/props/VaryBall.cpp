/*
 * Shows an overlay for a limited time. TurnOn stores the type, sets the sprites and starts
 * StopVary, which ages the overlay frame by frame, switches between pulse and icon, and finally
 * calls TurnOff. TurnOff can also be called from outside.
 */
#include "battle/props/VaryBall.h"

#include "battle/BattleRes.h"
#include "battle/controller/GameController.h"
#include "config/GlobalDataTable.h"
#include "host/core/Time.h"
#include "host/draw/Animator.h"
#include "host/draw/SpriteRenderer.h"

namespace orvane {

ORVANE_COMPONENT(VaryBall);

void VaryBall::DeclareFields(Fields& fields) {
  fields.Required("sortingGroup", sortingGroup);
  fields.Required("spriteRenderer", spriteRenderer);
  fields.Required("breatheSpriteRenderer", breatheSpriteRenderer);
  fields.Required("breatheAnimator", breatheAnimator);
  fields.Required("appearAnimator", appearAnimator);
  fields.Required("iconAnimator", iconAnimator);
}

void VaryBall::TurnOn(VaryBallType type, BallType ballType) {
  m_IsOn = true;
  m_VaryBallType = type;
  spriteRenderer->SetSprite(BattleRes::GetVaryBallGameIcon(type));
  breatheSpriteRenderer->SetSprite(BattleRes::GetBallSprite(ballType));
  Node().SetActive(true);
  appearAnimator->Play("Appear");
  StopVary();
}

void VaryBall::TurnOff() {
  m_IsOn = false;
  Node().SetActive(false);
}

void VaryBall::SetLayer(int layer) { sortingGroup->SetSortingOrder(layer); }

Routine VaryBall::StopVary() {
  constexpr float kEdgeSeconds = 1.5f;
  constexpr float kHurriedSpeed = 5;
  const float lifetime = GlobalDataTable::Numbers().VaryDisappearTime;
  breatheAnimator->SetSpeed(kHurriedSpeed);

  for (float age = 0; age < lifetime;) {
    const GameState state = GameController::Ins()->State();
    // A decided game or a revival removes the overlay before its time is up.
    if (IsDecided(state) || state == GameState::Revive) break;
    // Paused frames add no age, so a pause does not shorten the effect.
    if (state != GameState::Pause) age += Time::DeltaTime();
    // With a lifetime of 10, the pulse shows up to 1.5 s, then the icon, hurried from 8.5 s on. A
    // lifetime of 3 or less leaves no room for the icon and pulses throughout.
    const bool showsIcon = age > kEdgeSeconds && lifetime > 2 * kEdgeSeconds;
    breatheAnimator->Node().SetActive(!showsIcon);
    iconAnimator->Node().SetActive(showsIcon);
    iconAnimator->SetSpeed(lifetime - age <= kEdgeSeconds ? kHurriedSpeed : 1);
    co_await NextFrame();
  }
  TurnOff();
}

}  // namespace orvane

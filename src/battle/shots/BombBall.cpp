/*
 * Replaces a shot's joining of the chain with an explosion. BombBall swaps its sprite for the
 * blast on touching a track ball and hides itself after a delay, while BombExplosion eliminates
 * the balls that touch its own trigger.
 */
#include "battle/shots/BombBall.h"

#include "battle/controller/GameController.h"
#include "framework/sound/SoundExtension.h"
#include "host/content/Fields.h"

namespace orvane {

ORVANE_COMPONENT(BombBall);
ORVANE_COMPONENT(BombExplosion);

void BombBall::DeclareFields(Fields& fields) {
  ShootBall::DeclareFields(fields);
  fields.Required("explosion", explosion);
  fields.Required("bombEffectObj", bombEffectObj);
  fields.Required("spriteObj", spriteObj);
}

void BombBall::OnShow(const UserData& info) {
  ShootBall::OnShow(info);
  spriteObj->SetActive(true);
  explosion->SetActive(false);
  bombEffectObj->SetActive(false);
}

void BombBall::OnContact(Collider& other) {
  if (!OnTrackOf(other)) return;
  // Ends the flight, which would otherwise carry the blast along and run into OnMiss; with the
  // collider off, no second ball sets the bomb off.
  m_IsShooting = false;
  SetColliderEnabled(false);
  bombEffectObj->SetActive(true);
  explosion->SetActive(true);
  spriteObj->SetActive(false);
  SoundExtension::PlaySound(SoundType::Bomb_bang);
  // A bomb that had already stopped starts its countdown afresh, so that the blast gets its full time.
  CancelTasks();
  ClearSelf();
}

Task<> BombBall::ClearSelf() {
  // The blast can hit for 0.1 s, and its effect stays for one second more. After a miss this is
  // just a delay of 1.1 s before hiding.
  co_await Seconds(0.1f);
  explosion->SetActive(false);
  co_await Seconds(1);
  Hide();
}

void BombExplosion::OnContact(Collider& other) {
  BallBase* ball = BallBase::OnTrackOf(other);
  if (!ball) return;
  ball->Eliminate(true);
  GameController::Ins()->AfterClearIsOver();
}

}  // namespace orvane

/*
 * Runs the cannon: it draws balls from the battle's supply, aims, shoots and swaps them, and lets
 * bombs and the laser take the current ball's turn. Shoot does the checks, then hands over to
 * LaserShoot or FireBall. The current and next types are the state that counts, and RefreshBall
 * must follow a change to them so that the views and the aiming line agree. While laserObj is
 * active the beam is firing, and both aiming and shooting are blocked.
 */
#include "battle/emitter/Emitter.h"

#include "battle/UserPropData.h"
#include "battle/chain/BallView.h"
#include "battle/chain/FixEmitterBallEventArgs.h"
#include "battle/controller/GameController.h"
#include "battle/emitter/EmitterPosChanger.h"
#include "battle/emitter/LineOfSight.h"
#include "battle/shots/BombBall.h"
#include "config/GlobalDataTable.h"
#include "framework/GameEntry.h"
#include "framework/events/EventComponent.h"
#include "framework/pool/ObjectPoolComponent.h"
#include "framework/sound/SoundExtension.h"
#include "host/content/Fields.h"
#include "host/core/Clock.h"
#include "host/draw/Animator.h"

namespace orvane {
namespace {

constexpr int64_t kShotIntervalMilliseconds = 300;
constexpr float kLaserSeconds = 0.8f;
constexpr float kPopSeconds = 0.2f;

BallType DrawBall() { return GameController::Ins()->Supply().EmitterGetBallType(); }

// Starts from scale 0 at once, so the object vanishes before it grows back with a slight
// overshoot.
Tween PopIn(SceneObject& object) {
  object.SetLocalScale(0);
  return Tween::Scale(&object, 1, kPopSeconds).SetEase(Ease::OutBack);
}

}  // namespace

ORVANE_COMPONENT(Emitter);

void Emitter::DeclareFields(Fields& fields) {
  fields.Required("emitterAnimator", emitterAnimator);
  fields.Required("curBall", curBall);
  fields.Required("nextBall", nextBall);
  fields.Required("curBallPos", curBallPos);
  fields.Required("laserRootObj", laserRootObj);
  fields.Required("laserObj", laserObj);
  fields.Required("bombIdleEffect", bombIdleEffect);
  fields.Required("lineObj", lineObj);
}

void Emitter::OnShow(const UserData& info) {
  Node().SetRotation(0);
  bombIdleEffect->SetActive(false);
  laserObj->SetActive(false);
  SetLineOfSightOn(false);
  // This also blanks the line's colour, which RefreshBall below restores when the emitter holds
  // balls.
  SetIsLaser(false);
  m_LastShootTime.reset();
  m_ArmedBombs = 0;

  const bool holdsBalls = info.As<LevelType>() != LevelType::Editor;
  curBall->Node().SetActive(holdsBalls);
  nextBall->Node().SetActive(holdsBalls);
  if (!holdsBalls) return;

  GameEntry::Event().Subscribe(this, &Emitter::OnSceneBallTypeChange);
  GameEntry::Event().Subscribe<FixEmitterBallEventArgs>(this, &Emitter::OnFixEmitterBall);
  GameEntry::Event().Subscribe(this, &Emitter::OnEmitterPreProp);
  m_CurBallType = DrawBall();
  m_NextBallType = DrawBall();
  RefreshBall();
  // Comes after both draws, because BombPre sets the current ball aside.
  if (UserPropData::Get().IsUseBomb) BombPre();
}

void Emitter::OnHide(const UserData&) {
  CancelTasks();
  GameEntry::Event().UnsubscribeAll(this);
  // Forgets the spot, so that the next level's first spot doesn't switch on the collider of an old
  // one.
  m_EmitterPosChanger = nullptr;
}

void Emitter::Refresh(Vec3 target) {
  if (laserObj->IsActiveSelf()) return;
  Node().SetUp(target - Node().Position());
  // Turning the emitter turns what it carries, so the balls are set upright again.
  curBall->Node().SetRotation(0);
  nextBall->Node().SetRotation(0);
}

void Emitter::SetLineOfSightOn(bool on) {
  lineObj->Node().SetActive(on && UserPropData::Get().IsUseLineOfSight);
}

void Emitter::Shoot(Vec3 target) {
  const GameController& controller = *GameController::Ins();
  const GameState state = controller.State();
  if (!IsPlaying(state) && state != GameState::Pause) return;
  if (controller.IsOutOfSteps() || laserObj->IsActiveSelf()) return;
  // The laser skips the pacing below and leaves m_LastShootTime alone.
  if (m_IsLaser) {
    LaserShoot(target);
    return;
  }

  // A clock that has been set back must not jam the emitter.
  const int64_t now = Clock::UnixMilliseconds();
  // Exactly 300 ms after the last shot is still too early, 301 is not. A refused tap doesn't move
  // m_LastShootTime, so quick tapping can't put off the next shot.
  if (m_LastShootTime && now >= *m_LastShootTime && now - *m_LastShootTime <= kShotIntervalMilliseconds)
    return;
  m_LastShootTime = now;
  FireBall(target);
}

void Emitter::FireBall(Vec3 target) {
  SoundExtension::PlaySound(SoundType::Shoot_ball);
  Refresh(target);

  // Takes the type now, since both branches below change m_CurBallType.
  const BallPoolArgs args{.ballType = m_CurBallType};
  ShootBall* shot = nullptr;
  if (m_CurBallType == BallType::Bomb) {
    shot = GameEntry::ObjectPool().Spawn<BombBall>(args);
    // With two bombs armed, the first shot leaves 1 and the current ball stays a bomb; the second
    // leaves 0 and brings back the ball set aside. Neither calls OnShoot or draws a ball.
    if (--m_ArmedBombs <= 0) {
      m_ArmedBombs = 0;
      m_CurBallType = m_TempBallType;
      bombIdleEffect->SetActive(false);
    }
  } else {
    GameController::Ins()->OnShoot();
    shot = GameEntry::ObjectPool().Spawn<ShootBall>(args);
    // The next ball moves up and a fresh one takes its place: Red, Blue becomes Blue, then the new
    // draw.
    m_CurBallType = std::exchange(m_NextBallType, DrawBall());
  }
  // Along the barrel, also when the target is nearer than the muzzle.
  shot->Node().SetPosition(curBallPos->Position());
  shot->Shoot(curBallPos->Position() + Vec3(Node().Up(), 0));
  emitterAnimator->Play("ShootAnim");
  RefreshBall();
}

Task<> Emitter::LaserShoot(Vec3 target) {
  // Must come before the beam is switched on, because Refresh does nothing while it is active.
  Refresh(target);
  laserObj->SetActive(true);
  co_await Seconds(kLaserSeconds);
  laserObj->SetActive(false);
  SetIsLaser(false);
  // SetIsLaser has just blanked the line, so it gets the current ball's colour back.
  lineObj->OnCurBallChange(m_CurBallType);
  GameEntry::Event().Fire(LaserCompleteEventArgs::Create());
}

void Emitter::SetIsLaser(bool armed) {
  m_IsLaser = armed;
  laserRootObj->SetActive(armed);
  lineObj->OnCurBallChange(BallType::None);
}

void Emitter::ExchangeBall() {
  const GameState state = GameController::Ins()->State();
  // A bomb may not be swapped away: FireBall puts the ball set aside back into the current place,
  // where it expects the bomb to be.
  if (IsDecided(state) || state == GameState::InitBallEnter || m_CurBallType == BallType::Bomb) return;
  SoundExtension::PlaySound(SoundType::Switch_ball);
  PopCurrentBall();
  std::swap(m_CurBallType, m_NextBallType);
  RefreshBall();
}

// A bomb armed while another is still armed waits for its turn.
void Emitter::BombPre() {
  ++m_ArmedBombs;
  // Only the first bomb sets a ball aside. With Red loaded, a second bomb that did the same would
  // overwrite Red with Bomb, and Red would be lost.
  if (m_CurBallType != BallType::Bomb) m_TempBallType = std::exchange(m_CurBallType, BallType::Bomb);
  RefreshBall();
  bombIdleEffect->SetActive(true);
}

void Emitter::RefreshBall() {
  lineObj->OnCurBallChange(m_CurBallType);
  nextBall->Show(m_NextBallType);
  curBall->Show(m_CurBallType);
  curBall->SetHeading({1, 0});
}

void Emitter::ReplaceBall(BallType& ball) {
  ball = DrawBall();
  RefreshBall();
}

void Emitter::PopCurrentBall() {
  // A pop that is still running is left to finish rather than restarted from scale 0.
  if (!m_CurBallTween.IsActive()) m_CurBallTween = PopIn(curBall->Node());
}

void Emitter::OnSceneBallTypeChange(const SceneBallTypeClearEventArgs& e) {
  if (m_CurBallType == e.ballType) {
    ReplaceBall(m_CurBallType);
    PopCurrentBall();
  }
  if (m_NextBallType == e.ballType) ReplaceBall(m_NextBallType);
}

void Emitter::OnFixEmitterBall() {
  const BallSupply& supply = GameController::Ins()->Supply();
  if (!supply.IsEmitterBallLegal(m_NextBallType)) {
    ReplaceBall(m_NextBallType);
    PopCurrentBall();
  }
  // Bomb is not a drawn colour, and replacing it would lose the bomb while m_ArmedBombs still
  // counts it.
  if (m_CurBallType != BallType::Bomb && !supply.IsEmitterBallLegal(m_CurBallType))
    ReplaceBall(m_CurBallType);
}

void Emitter::OnEmitterPreProp(const EmitterPrePropEventArgs& e) {
  if (e.PropType == PropType::Bomb) BombPre();
  if (e.PropType == PropType::Laser) SetLaser();
}

void Emitter::SetDefaultEmitterPosChanger(EmitterPosChanger& spot) {
  // Frees the old spot before taking the new one, so choosing the same spot again still leaves it
  // taken.
  if (m_EmitterPosChanger) m_EmitterPosChanger->SetColliderEnable(true);
  m_EmitterPosChanger = &spot;
  spot.SetColliderEnable(false);
}

void Emitter::ChangePos(EmitterPosChanger& spot) {
  SetDefaultEmitterPosChanger(spot);
  Node().SetPosition(spot.Node().Position());
  PopIn(Node());
}

Routine Emitter::StartMove(Vec3 first, Vec3 second) {
  constexpr float kTurningDistance = 0.1f;
  // Heads for the second point first and turns round within 0.1 of each. The state is read again
  // on each frame, so the patrol stands still during a pause and then goes on towards the same
  // point.
  for (Vec3 target = second;;) {
    if (glm::distance(Node().Position(), target) <= kTurningDistance)
      target = target == first ? second : first;
    const GameState state = GameController::Ins()->State();
    if (!IsDecided(state) && state != GameState::Pause && state != GameState::InitBallEnter) {
      Node().SetPosition(MoveTowards(Node().Position(), target, GlobalDataTable::Numbers().EmitterMoveSpeed));
    }
    co_await NextFrame();
  }
}

}  // namespace orvane

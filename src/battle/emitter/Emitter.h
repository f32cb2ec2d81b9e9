#pragma once

#include <optional>

#include "framework/entity/EntityBase.h"
#include "framework/events/GameEvents.h"
#include "host/tween/Tween.h"

namespace orvane {

class Animator;
class BallView;
class EmitterPosChanger;
class LineOfSight;

// The player's cannon. It holds the ball that is shot next and the one after it, or a bomb or the laser in
// their place. Shown with the level's LevelType.
class Emitter final : public EntityBase {
 public:
  void DeclareFields(Fields& fields) override;

  BallType CurBallType() const { return m_CurBallType; }
  BallType NextBallType() const { return m_NextBallType; }

  // Aims at a world point.
  void Refresh(Vec3 target);
  // The line shows only when the player chose it before the level.
  void SetLineOfSightOn(bool on);
  // Both are silently refused when the battle's state, the shots left or the pace of shooting forbid them.
  void Shoot(Vec3 target);
  void ExchangeBall();

  void BombPre();
  int ArmedBombs() const { return m_ArmedBombs; }
  bool CanUseLaser() const { return m_CurBallType != BallType::Bomb; }
  bool IsLaser() const { return m_IsLaser; }
  void SetLaser() { SetIsLaser(true); }

  void SetDefaultEmitterPosChanger(EmitterPosChanger& spot);
  void ChangePos(EmitterPosChanger& spot);
  // Patrols between the two points until it is hidden.
  Routine StartMove(Vec3 first, Vec3 second);

 private:
  void OnShow(const UserData& info) override;
  void OnHide(const UserData& info) override;
  void OnSceneBallTypeChange(const SceneBallTypeClearEventArgs& e);
  void OnFixEmitterBall();
  void OnEmitterPreProp(const EmitterPrePropEventArgs& e);

  void FireBall(Vec3 target);
  Task<> LaserShoot(Vec3 target);
  void SetIsLaser(bool armed);
  void RefreshBall();
  void ReplaceBall(BallType& ball);
  void PopCurrentBall();

  Handle<Animator> emitterAnimator;
  Handle<BallView> curBall;
  Handle<BallView> nextBall;
  Handle<SceneObject> curBallPos;
  Handle<SceneObject> laserRootObj;
  Handle<SceneObject> laserObj;
  Handle<SceneObject> bombIdleEffect;
  Handle<LineOfSight> lineObj;

  Handle<EmitterPosChanger> m_EmitterPosChanger;
  std::optional<int64_t> m_LastShootTime;
  BallType m_CurBallType{};
  BallType m_NextBallType{};
  BallType m_TempBallType{};  // Set aside while a bomb is armed.
  int m_ArmedBombs = 0;
  bool m_IsLaser = false;
  Tween m_CurBallTween;
};

}  // namespace orvane

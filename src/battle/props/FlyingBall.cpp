/*
 * Flies a ball to a target of its choice and strikes it. On each frame it looks for a target if it
 * has none, homes in on the one it holds, or else wanders between random points. It hides on
 * arrival or once the game is decided, and OnHide gives the target back.
 */
#include "battle/props/FlyingBall.h"

#include "battle/chain/BallColors.h"
#include "battle/chain/BallView.h"
#include "battle/controller/GameController.h"
#include "battle/controller/TargetSearch.h"
#include "host/content/Fields.h"
#include "host/core/Time.h"
#include "host/draw/Animator.h"

namespace orvane {
namespace {

constexpr float kWanderSpeed = 3;
constexpr float kHomingSpeed = 4.5f;
constexpr float kArrivalDistance = 0.1f;

}  // namespace

ORVANE_COMPONENT(FlyingBall);

void FlyingBall::DeclareFields(Fields& fields) {
  fields.Required("view", m_View);
  fields.Required("animator", m_Animator);
}

BallType FlyingBall::TargetBallType() const {
  return m_TargetBall.Get() ? m_TargetBall.Get()->Type() : BallType::None;
}

void FlyingBall::OnShow(const UserData& info) {
  const auto& args = info.As<FlyingBallArgs>();
  m_BallType = args.ballType;
  Node().SetPosition(args.Pos);
  m_TargetPos = GameController::Ins()->GetRandomPosInArea();
  m_View->Show(FlyingOf(m_BallType));
  m_Animator->Play("BallFlying");
}

void FlyingBall::OnHide(const UserData& info) {
  BattleObject::OnHide(info);
  // It gives up at a game over, and after a revive its target must be free for others.
  if (BallBase* target = std::exchange(m_TargetBall, {}).Get()) target->ReleaseAsTarget();
}

void FlyingBall::OnFrame() {
  if (IsDecided(GameController::Ins()->State())) return Hide();
  BallBase* target = FindTargetBall();
  if (!target) return NoTargetBallMove();
  // FlyTowards moves the ball on each call and returns true only on arrival.
  if (!FlyTowards(target->Node().Position(), kHomingSpeed)) return;
  // The local pointer is still needed for the strike, because OnHide empties m_TargetBall.
  Hide();
  target->Strike();
}

BallBase* FlyingBall::FindTargetBall() {
  // A target is kept while it exists; once it is gone, the search runs again on each frame until
  // it finds another.
  if (!m_TargetBall.Get())
    m_TargetBall = TargetSearch(*GameController::Ins()).GetFlyingTargetBall(m_BallType);
  return m_TargetBall.Get();
}

void FlyingBall::NoTargetBallMove() {
  if (FlyTowards(m_TargetPos, kWanderSpeed)) m_TargetPos = GameController::Ins()->GetRandomPosInArea();
}

bool FlyingBall::FlyTowards(Vec3 point, float speed) {
  // Speed is in units per second: at 60 frames a second, homing covers 4.5 / 60 = 0.075 a frame.
  Node().SetPosition(MoveTowards(Node().Position(), point, speed * Time::DeltaTime()));
  return glm::distance(Node().Position(), point) < kArrivalDistance;
}

}  // namespace orvane

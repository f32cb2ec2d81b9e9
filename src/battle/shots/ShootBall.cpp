#include "battle/shots/ShootBall.h"

#include "battle/BattleLayers.h"
#include "battle/chain/BallStates.h"
#include "battle/chain/BallView.h"
#include "battle/controller/GameController.h"
#include "battle/track/BallPath.h"
#include "config/GlobalDataTable.h"
#include "framework/sound/SoundExtension.h"
#include "framework/values/BallTypeUtil.h"
#include "host/core/Time.h"

namespace orvane {
namespace {

constexpr float kFirstHittablePos = 1.65f * BallBase::BallRadius;
constexpr float kRoomNeeded = 2 * BallBase::kSpacing;
constexpr float kGlideSeconds = 0.25f;
constexpr float kSoftGlideSeconds = 0.15f;
constexpr float kLongestWaitForRoom = 1;
// A step's catch-up beyond the carrier's, which with that of MoveWith stays below what a chain ball may jump.
constexpr float kGlideCatchUp = 0.025f;
constexpr int kFlightLayer = 300;

// Grass and sand give way to a shot.
bool IsSoft(const BallBase* ball) { return ball && BallTypeUtil::IsGrassOrSand(ball->Type()); }

}  // namespace

ORVANE_COMPONENT(ShootBall);

void ShootBall::OnShow(const UserData& info) {
  Reset(info.As<BallPoolArgs>());
  View().Show(Type());
  SetColliderEnabled(false);
  Node().SetLayer(BattleLayers::kShootBall);
  m_IsShooting = false;
  m_Timer = 0;
  m_GlideStepsLeft = m_SlotGap = 0;
}

void ShootBall::OnHide(const UserData& info) {
  // Another clear can take the shot in mid-glide.
  ReleaseNeighbours();
  BallBase::OnHide(info);
}

void ShootBall::Shoot(Vec3 pos) {
  m_IsShooting = true;
  m_Direction = Direction(Vec2(pos - Node().Position()));
  SetColliderEnabled(true);
  SetSortingLayer(kFlightLayer);
}

void ShootBall::OnPhysicsStep() {
  if (!m_IsShooting) return;
  m_Timer += Time::kPhysicsStep;
  Node().SetPosition(Vec2(Node().Position()) +
                     m_Direction * (GlobalDataTable::Numbers().ShootSpeed * Time::kPhysicsStep));
  if (m_Timer < FlightSeconds()) return;
  m_IsShooting = false;
  OnMiss();
}

void ShootBall::OnMiss() {
  Hide();
  GameController::Ins()->AfterClearIsOver();
}

void ShootBall::OnContact(Collider& other) {
  if (!m_IsShooting) return;
  SoundExtension::PlaySound(SoundType::Collide_ball);
  BallBase* hit = OnTrackOf(other);
  if (!hit || hit->Pos < kFirstHittablePos) return;

  m_IsShooting = false;
  SetColliderEnabled(false);
  GameController::Ins()->Supply().AddBaseBall(Type());
  EnterTrackAnimNew(hit, glm::dot(Vec2(Node().Position() - hit->Node().Position()), hit->Heading()) > 0);
}

Task<> ShootBall::EnterTrackAnimNew(BallBase* hit, bool isForward) {
  m_Hit = hit;
  hit->IsBeShoot = true;
  View().Show(Type(), hit->View().RollPhase());
  SetSpeed(hit->Speed());
  JoinTrack(hit->Track());
  const float seconds = IsSoft(hit) ? Replace(*hit, isForward)
                        : isForward ? InsertAhead(*hit)
                                    : InsertBehind(*hit);
  // It belongs to a segment only once it touches it; a link copied from elsewhere would pull it there.
  IsContinuousWithNextLogic = Behind() && IsContinuousWithNext();
  if (Ahead() && Ahead()->Pos - Pos <= kSpacing + kContactTolerance)
    Ahead()->IsContinuousWithNextLogic = true;

  // The chain moves the slot in its physics step; the glide only draws the shot towards it. It ends once the
  // neighbours have made room, so that nothing has to move at the hand-over; a chain too fast to open the
  // room is not waited for long, and then closes up over a few steps. A slot that moves by more than its
  // carrier (the ball that was hit is cleared, a gap closes) is made up over the rest of the glide, no faster
  // than a chain ball may catch up, and the glide goes on until the shot is in its slot.
  const Vec3 start = Node().Position();
  BeginStep();
  for (float elapsed = 0; elapsed < seconds || ((IsMakingRoom() || std::abs(m_SlotGap) > kContactTolerance) &&
                                                elapsed < seconds + kLongestWaitForRoom);) {
    elapsed += Time::kPhysicsStep;
    m_GlideStepsLeft = std::max(1.0f, std::round((seconds - elapsed) / Time::kPhysicsStep) + 1);
    KeepToSlot();
    const float t = Clamp01(elapsed / seconds);
    Node().SetPosition(Lerp(start, Track().Path().EvaluatePositionAtUnit(Pos), t));
    View().SetHeading(Lerp(Vec2(1, 0), Track().Path().EvaluateTangentAtUnit(Pos), t));
    co_await NextPhysicsStep();
  }

  // The chain has stepped since, and the ball that the shot trails may have moved after it. Neighbours on
  // both sides that have come closer than two spacings (a roll-back stopped behind the shot in this step)
  // take the shot halfway, and spread out as the chain pushes on; room that was never made is left as it was.
  m_GlideStepsLeft = 1;
  KeepToSlot();
  m_GlideStepsLeft = m_SlotGap = 0;
  if (Behind() && Ahead() && IsContinuousWithNextLogic && Ahead()->IsContinuousWithNextLogic &&
      !IsMakingRoom() && Ahead()->Pos - Behind()->Pos < 2 * kSpacing)
    Pos = (Behind()->Pos + Ahead()->Pos) / 2;
  ReleaseNeighbours();
  StartStates();
  UpdatePosAndRotation();
  HighQualityBallsClear(0);
}

float ShootBall::InsertAhead(BallBase& hit) {
  Log::Info("前插");
  Track().allBalls.InsertAhead(hit, *this);
  Pos = hit.Pos + kSpacing;
  if (!Ahead() || Ahead()->Pos - hit.Pos >= kRoomNeeded) {
    if (Ahead() && !Ahead()->IsContinuousWithNext()) Ahead()->IsContinuousWithNextLogic = false;
    return kGlideSeconds;
  }
  if (!IsSoft(Ahead())) return MakeRoom(*Ahead(), hit);
  Ahead()->Eliminate(true);
  return kGlideSeconds;
}

float ShootBall::InsertBehind(BallBase& hit) {
  Log::Info("后擦");
  Track().allBalls.InsertBehind(hit, *this);
  Pos = hit.Pos - kSpacing;
  if (!Behind() || hit.Pos - Behind()->Pos > kRoomNeeded) {
    Log::Info("无需前移");
    return kGlideSeconds;
  }
  // Grass still in the entrance cannot be removed, so it needs room like any other ball.
  if (!IsSoft(Behind()) || !Behind()->IsInPlay()) {
    Log::Info("前移");
    Pos = Behind()->Pos + kSpacing;
    return MakeRoom(hit, *Behind());
  }
  Log::Info("下一个球是草球，无需前移");
  Pos = Behind()->Pos;
  Behind()->Eliminate(true);
  return kGlideSeconds;
}

float ShootBall::Replace(BallBase& hit, bool isForward) {
  Log::Info(isForward ? "草球前插" : "草球后擦");
  if (IsSoft(hit.Ahead()) && hit.Ahead()->IsContinuousWithNextLogic) hit.Ahead()->Eliminate(true);
  if (IsSoft(hit.Behind()) && hit.IsContinuousWithNextLogic) hit.Behind()->Eliminate(true);
  isForward ? Track().allBalls.InsertAhead(hit, *this) : Track().allBalls.InsertBehind(hit, *this);
  Pos = hit.Pos;
  hit.Eliminate(true);
  return kSoftGlideSeconds;
}

float ShootBall::MakeRoom(BallBase& ahead, BallBase& behind) {
  m_Pushed = &ahead;
  ahead.IsContinuousWithNextLogic = true;
  ahead.ChangeState<NewBallAddState>(BallRef(&behind));
  const float gain =
      GlobalDataTable::Numbers().InsertForwardSpeed - GameController::Ins()->levelsData->ForwardSpeed;
  return gain > 0 ? std::max(kGlideSeconds, (kRoomNeeded - (ahead.Pos - behind.Pos)) / gain) : kGlideSeconds;
}

void ShootBall::ReleaseNeighbours() {
  if (BallBase* hit = std::exchange(m_Hit, {}).Get()) hit->IsBeShoot = false;
  BallBase* pushed = std::exchange(m_Pushed, {}).Get();
  if (pushed && pushed->IsIn<NewBallAddState>()) pushed->ChangeState<NormalState>();
}

bool ShootBall::IsMakingRoom() const {
  const BallBase* pushed = m_Pushed.Get();
  return pushed && pushed->IsIn<NewBallAddState>();
}

void ShootBall::StepState() {
  if (IsStartMove) return BallBase::StepState();
  if (IsInChain()) KeepToSlot();
}

// The slot moves with the segment that the shot joins: it is carried by the ball behind once it touches
// that ball, and otherwise trails the ball ahead. It is kept both in the chain's step and after it, since the
// ball that it trails moves in between.
void ShootBall::KeepToSlot() {
  const BallBase* behind = Behind();
  const BallBase* ahead = Ahead();
  if (behind && (IsContinuousWithNextLogic || IsContinuousWithNext())) {
    IsContinuousWithNextLogic = true;
    SetSpeed(behind->Speed());
    FollowSlot(*behind, behind->Pos + kSpacing);
  } else if (ahead && ahead->IsContinuousWithNextLogic && !ahead->IsIn<NewBallAddState>()) {
    SetSpeed(ahead->Speed());
    FollowSlot(*ahead, ahead->Pos - kSpacing);
  } else {
    SetSpeed(0);
    m_SlotGap = 0;
  }
}

void ShootBall::FollowSlot(const BallBase& carrier, float slot) {
  MoveWith(carrier, slot);
  if (m_GlideStepsLeft > 0) Pos += std::clamp((slot - Pos) / m_GlideStepsLeft, -kGlideCatchUp, kGlideCatchUp);
  m_SlotGap = slot - Pos;
}

}  // namespace orvane

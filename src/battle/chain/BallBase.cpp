/*
 * Carries one ball from its pool onto a track, along it, and off again. OnShow resets what the
 * last use left behind, and StartMove then sets path, look, collider and states; LeaveTrack undoes
 * the ties to chain and path. Pos, the distance along the path, is what moves, and the node
 * follows it in UpdatePos. Hits come in through Strike and Eliminate, which wear down an obstacle
 * before BallBaseEliminate breaks the ball.
 */
#include "battle/chain/BallBase.h"

#include "battle/BattleLayers.h"
#include "battle/chain/BallColors.h"
#include "battle/chain/BallStates.h"
#include "battle/chain/BallView.h"
#include "battle/chain/MatchCheck.h"
#include "battle/controller/GameController.h"
#include "battle/effects/BallBroken.h"
#include "battle/props/FlyingBall.h"
#include "battle/props/VaryBall.h"
#include "battle/track/BallPath.h"
#include "config/GlobalDataTable.h"
#include "framework/GameEntry.h"
#include "framework/pool/ObjectPoolComponent.h"
#include "framework/sound/SoundExtension.h"
#include "host/content/Fields.h"
#include "host/core/Random.h"
#include "host/core/Time.h"
#include "host/physics/Collider.h"
#include "platform/adverts/ADSDK.h"

namespace orvane {

ORVANE_COMPONENT(BallBase);

BallBase* BallBase::OnTrackOf(const Collider& collider) {
  BallBase* ball =
      collider.Node().GetLayer() == BattleLayers::kBall ? collider.Node().Get<BallBase>() : nullptr;
  // Also null for a ball that has left its track: LeaveTrack clears the path that IsInTrack looks
  // at.
  return ball && ball->IsInTrack() ? ball : nullptr;
}

void BallBase::DeclareFields(Fields& fields) {
  fields.Required("view", m_View);
  fields.Required("collider", m_Collider2D);
  fields.Required("varyBall", varyBall);
}

bool BallBase::IsVaryBall() const { return varyBall->IsOn(); }
BallView& BallBase::View() const { return *m_View; }
GamePathManager& BallBase::Track() const { return *gamePathManager; }
bool BallBase::IsInTrack() const { return curBallPath; }
// Needs a ball on a track, as Heading does: both go straight through curBallPath, which is null
// otherwise.
float BallBase::PathLength() const { return curBallPath->SamplePathLength(); }

Vec2 BallBase::Heading() const { return curBallPath->EvaluateTangentAtUnit(Pos); }

// Each ball's flag speaks of the link to the ball behind it. With A, B, C from front to rear and
// B's flag cleared, A leads to B, and C leads to itself.
BallBase& BallBase::SegmentRear() {
  BallBase* rear = this;
  while (rear->Behind() && rear->IsContinuousWithNextLogic) rear = rear->Behind();
  return *rear;
}

void BallBase::SetSpeed(float speed) {
  if (speed == m_MoveSpeed) return;
  m_MoveSpeed = speed;
  m_View->SetRollSpeed(speed);
}

void BallBase::SetColliderEnabled(bool enabled) { m_Collider2D->SetEnabled(enabled); }

void BallBase::SetSortingLayer(int layer) {
  m_View->SetSortingLayer(layer);
  varyBall->SetLayer(layer + 3);
}

void BallBase::SetObstacleType(BallObstacle obstacle) {
  m_ObstacleType = obstacle;
  m_View->SetObstacle(obstacle);
}

// Changes Pos alone. The node follows in UpdatePos, which also caps Pos at the end of the path.
void BallBase::Move() { Pos += m_MoveSpeed * Time::kPhysicsStep; }

// Takes the place asked for, but limits the distance from where the step began. If the faster ball
// covers 0.06 in a step and carried is 0.05, the reach is 0.08, so a ball that began at 5 ends
// between 4.92 and 5.08. Counting from m_StepStartPos rather than Pos keeps repeated calls within
// a step from adding up.
void BallBase::MoveWith(const BallBase& carrier, float pos, float carried) {
  constexpr float kCatchUp = 0.02f;
  const float reach =
      std::max(std::max(std::abs(m_MoveSpeed), std::abs(carrier.Speed())) * Time::kPhysicsStep, carried) +
      kCatchUp;
  Pos = std::clamp(pos, m_StepStartPos - reach, m_StepStartPos + reach);
}

void BallBase::OnShow(const UserData& info) {
  const auto& args = info.As<BallPoolArgs>();
  Reset(args);
  if (IsVariableBall()) {
    // Needs the track that Reset has just stored, and comes before StartMove, which shows the
    // ball. ChangeColors is not awaited and runs until OnHide cancels the tasks.
    m_CurType = Track().Queue().VariableBallGetBallType(BallType::None);
    ChangeColors();
  }
  // Counts the type that the ball was spawned with, not the changing m_CurType. BallBaseEliminate
  // takes off the same field, so a variable ball does not upset the count.
  GameController::Ins()->Supply().AddBaseBall(m_BallType);
  StartMove();
}

void BallBase::Reset(const BallPoolArgs& args) {
  gamePathManager = args.gamePathManager;
  m_BallType = args.ballType;
  IsBeShoot = IsStartMove = false;
  varyBall->TurnOff();
  ReleaseAsTarget();
  m_View->SetGlowing(IsVariableBall());
  SetObstacleType(args.obstacle);
}

void BallBase::OnHide(const UserData& info) {
  BattleObject::OnHide(info);
  LeaveTrack();
  SetColliderEnabled(false);
  SetSpeed(0);
  Pos = 0;
}

// The ball enters at the start of the path. The states come last, so that NormalState begins with
// path, look and position in place.
void BallBase::StartMove() {
  JoinTrack(Track());
  ShowInStepWithChain();
  Pos = 0;
  IsContinuousWithNextLogic = true;
  StartStates();
}

void BallBase::JoinTrack(GamePathManager& track) {
  gamePathManager = &track;
  curBallPath = &track.Path();
}

void BallBase::StartStates() {
  Node().SetLayer(BattleLayers::kBall);
  SetColliderEnabled(true);
  // UpdatePos and UpdateLook ignore the ball until this is set, even when it already has a path.
  IsStartMove = true;
  m_FsmMgr.CreateState<NormalState, NewBallAddState, ClearGoBackState, ComboGoBackState, StoneForwardState>(
      this);
  m_FsmMgr.Start<NormalState>();
}

void BallBase::LeaveTrack() {
  // Changes at each departure, so a value noted earlier no longer matches once the ball has left.
  ++m_Stint;
  // The states go first, while the links and the path are still there.
  m_FsmMgr.Destroy();
  Unlink();
  curBallPath = nullptr;
}

void BallBase::Park() {
  LeaveTrack();
  // Deactivating stops the overlay's timer, and whoever was aiming at the ball looks elsewhere.
  varyBall->TurnOff();
  IsBeShoot = false;
  ReleaseAsTarget();
  Node().SetActive(false);
  // Track() still works at this point: LeaveTrack clears the path but keeps gamePathManager. The
  // ball has not gone back to its pool; the track keeps it among the parked ones.
  Track().AddParked(*this);
}

void BallBase::ShowInStepWithChain() {
  const BallBase* rear = Track().allBalls.Rear();
  // Takes over the roll phase of the chain's rear ball, so that the two turn in step. With an
  // empty chain it starts from 0.
  m_View->Show(Type(), rear ? rear->View().RollPhase() : 0);
}

void BallBase::UpdatePosAndRotation() {
  UpdatePos();
  UpdateLook();
}

void BallBase::UpdatePos() {
  const BallPath* path = curBallPath;
  if (!path || !IsStartMove) return;
  // On a path 40 long, a Pos of 40.3 becomes 40, and the capped value is kept.
  Pos = std::min(Pos, path->SamplePathLength());
  Node().SetPosition(path->EvaluatePositionAtUnit(Pos));
}

void BallBase::UpdateLook() {
  const BallPath* path = curBallPath;
  if (!path || !IsStartMove) return;
  if (const int layer = path->EvaluateLayer(Pos); layer != m_View->SortingLayer()) SetSortingLayer(layer);
  m_View->SetHeading(Heading());
}

// A task rather than a routine, so that it goes on after the ball has been parked.
Task<> BallBase::ChangeColors() {
  // The table has to give two values, the shortest and the longest wait; at() throws if there are
  // fewer.
  const std::vector<float>& seconds = GlobalDataTable::Numbers().VariableBallChangeTime;
  for (;;) {
    co_await Seconds(Random::Range(seconds.at(0), seconds.at(1)));
    // When the wait ends during an interruption, the change is put off until the interruption is
    // over.
    co_await Until([] { return !IsInterrupted(GameController::Ins()->State()); });
    // Passes the present color, where the first choice in OnShow passes None.
    m_CurType = Track().Queue().VariableBallGetBallType(m_CurType);
    ShowInStepWithChain();
  }
}

void BallBase::ChangeToVaryBall(VaryBallType type) {
  SoundExtension::PlaySound(SoundType::Appear_mutant);
  varyBall->TurnOn(type, Type());
}

void BallBase::HighQualityBallsClear(int comboCount) { RunMatchCheck(*this, comboCount); }

// Takes one hit. Chain2 becomes Chain1, and Chain1 becomes None, each time leaving the ball in
// place, so a Chain2 ball goes at the third call. Stone balls and balls that are not in play are
// left as they are.
void BallBase::Eliminate(bool isCollect) {
  if (!IsInPlay() || Type() == BallType::Stone) return;
  if (m_ObstacleType != BallObstacle::None) {
    SetObstacleType(m_ObstacleType == BallObstacle::Chain2 ? BallObstacle::Chain1 : BallObstacle::None);
    m_View->SetSelected(false);
    return;
  }
  // Reported before the removal, while the node and the type still belong to this ball.
  if (isCollect) GameController::Ins()->Collect({Node().Position()}, Type());
  BallBaseEliminate();
}

void BallBase::Strike() {
  // Neighbors of one color can close up once this ball is gone, so the one ahead is sent back to
  // the one behind. It has to happen before Eliminate, which unlinks the ball and with it the way
  // to both. Under an obstacle the ball stays, and nothing is sent.
  if (Ahead() && Behind() && ColorOf(Ahead()->Type()) == ColorOf(Behind()->Type()) &&
      m_ObstacleType == BallObstacle::None) {
    Ahead()->ChangeState<ClearGoBackState>(ClearGoBackStateArgs{.NextBall = Behind()});
  }
  // A ball that survives the hit can be chosen again.
  ReleaseAsTarget();
  Eliminate(true);
  GameController::Ins()->AfterClearIsOver();
}

void BallBase::ReleaseAsTarget() {
  IsFlyingBallTarget = false;
  m_View->SetSelected(false);
}

void BallBase::BallBaseEliminate() {
  if (!IsInChain()) return Log::Error("Node is null");
  GameController& controller = *GameController::Ins();
  const Vec3 position = Node().Position();
  if (BallTypeUtil::IsFlyingBall(Type())) {
    GameEntry::ObjectPool().Spawn<FlyingBall>(FlyingBallArgs{GroupColorOf(Type()), position});
  }
  controller.OnBallClear(Type());
  controller.Supply().RemoveBaseBall(m_BallType);
  EliminateSound();
  SpawnBreakEffect();
  // Marks the gap, so that SegmentRear stops at the ball ahead. This must come before Hide, after
  // which Ahead() no longer leads there.
  if (Ahead()) Ahead()->IsContinuousWithNextLogic = false;
  if (IsVaryBall()) controller.HandleVaryBall(varyBall->Type(), position);
  Hide();
}

// Breaks the ball without what BallBaseEliminate adds: no sound, flying ball or vary effect, and
// no change to the supply. Stone balls stay.
void BallBase::GamePassEliminate() {
  if (!IsInChain()) return Log::Error("Node is null");
  if (Type() == BallType::Stone) return;
  SpawnBreakEffect();
  Hide();
}

void BallBase::EliminateSound() const {
  ADSDK::Ins()->Vibrate();
  // The special sound replaces the one for the ball's type.
  if (IsVaryBall()) return SoundExtension::PlaySound(SoundType::Dis_SpecialBall);
  switch (Type()) {
    case BallType::Stone: return;
    case BallType::Grass: return SoundExtension::PlaySound(SoundType::Dis_grass);
    case BallType::Sand: return SoundExtension::PlaySound(SoundType::Dis_sand);
    default: return SoundExtension::PlaySound(SoundType::Dis_ball);
  }
}

void BallBase::SpawnBreakEffect() const {
  const BallType kind = GroupColorOf(Type());
  // A kind that is neither a base ball nor grass or sand goes without an effect.
  if (!BallTypeUtil::IsBaseBall(kind) && !BallTypeUtil::IsGrassOrSand(kind)) return;
  GameEntry::ObjectPool().Spawn<BallBroken>(BallBrokenPoolArgs{kind, Node().Position()});
}

}  // namespace orvane

#pragma once

#include "battle/BattleObject.h"
#include "battle/chain/BallChain.h"
#include "config/Enums.h"
#include "framework/fsm/FsmMgr.h"
#include "host/tasks/Task.h"

namespace orvane {

class BallPath;
class BallView;
class Collider;
class GamePathManager;
class VaryBall;

struct BallPoolArgs {
  BallType ballType{};
  Handle<GamePathManager> gamePathManager;  // None for a shot.
  BallObstacle obstacle{};
};

// A ball of a track's chain. Its state machine moves it along the track in each physics step.
class BallBase : public BattleObject, public ChainLink {
 public:
  static constexpr float BallRadius = 0.25f;
  // Between the centres of neighbours.
  static constexpr float kSpacing = 2 * BallRadius;
  static constexpr float kContactTolerance = 0.005f;

  // The ball that owns the collider, if that is a ball on a track.
  static BallBase* OnTrackOf(const Collider& collider);

  void DeclareFields(Fields& fields) override;

  // For a colour-changing ball, the colour it shows.
  BallType Type() const { return IsVariableBall() ? m_CurType : m_BallType; }
  BallType OwnType() const { return m_BallType; }
  bool IsVariableBall() const { return m_BallType == BallType::Variable; }
  BallObstacle ObstacleType() const { return m_ObstacleType; }
  bool IsVaryBall() const;
  BallView& View() const;

  GamePathManager& Track() const;
  bool IsInTrack() const;
  float PathLength() const;
  // Out of the entrance, where nothing can remove it.
  bool IsInPlay() const { return Pos > BallRadius; }
  // Whether it touches the ball behind; true when there is none.
  bool IsContinuousWithNext() const {
    return !Behind() || Pos - (Behind()->Pos + kSpacing) <= kContactTolerance;
  }
  // The last ball of the segment that runs back from this one.
  BallBase& SegmentRear();
  // The track's direction at the ball.
  Vec2 Heading() const;

  float Speed() const { return m_MoveSpeed; }
  void SetSpeed(float speed);
  void SetColliderEnabled(bool enabled);
  // One physics step at its speed.
  void Move();
  // Towards a place that a neighbour gives it, going no further in a physics step than the faster of the two
  // goes, plus a little: a place that has leapt is reached over a few steps. `carried` is how far the carrier
  // went in this step, which a push passes on along the segment.
  void MoveWith(const BallBase& carrier, float pos, float carried = 0);
  // How far it has gone in this step.
  float StepTravel() const { return Pos - m_StepStartPos; }
  // Where the step began, for MoveWith.
  void BeginStep() { m_StepStartPos = Pos; }

  // A ball without a state machine (a shot that has not settled) stays as it is.
  template <class TState>
  void ChangeState(const UserData& userData = {}) {
    if (m_FsmMgr.HasStates()) m_FsmMgr.ChangeState<TState>(userData);
  }
  template <class TState>
  bool IsIn() const {
    return m_FsmMgr.IsIn<TState>();
  }
  // One physics step of its motion.
  virtual void StepState() { m_FsmMgr.FixedUpdate(); }
  // Whether a linked ball ahead of it is moved with it. A shot gliding in does so only once it has joined
  // the ball behind it.
  bool PushesAhead() const { return IsStartMove || (IsContinuousWithNextLogic && Behind()); }
  void UpdatePosAndRotation();
  // Its two halves: the physics step needs the place, and only the picture needs the turn and the layer.
  void UpdatePos();
  void UpdateLook();

  // Begins to roll from the entrance.
  void StartMove();
  // Leaves the chain by the entrance, to be fed again later.
  void Park();
  void ChangeToVaryBall(VaryBallType type);

  // Clears the group around this ball, if there is one. `comboCount` is the number of clears that led here.
  void HighQualityBallsClear(int comboCount);
  // A hit: stones and balls in the entrance stay, and a chained ball loses a chain instead.
  void Eliminate(bool isCollect);
  // A hit from the air, after which the neighbours close up if they match.
  void Strike();
  // Homing balls and meteorites may choose it again.
  void ReleaseAsTarget();
  void BallBaseEliminate();
  // For the sweep after a pass; stones stay.
  void GamePassEliminate();

  float Pos = 0;                           // Distance along the track from the entrance.
  bool IsContinuousWithNextLogic = false;  // It moves as one segment with the ball behind.
  bool IsStartMove = false;                // False while a shot flies or glides into its slot.
  bool IsBeShoot = false;                  // A shot that hit it is still gliding in.
  bool IsFlyingBallTarget = false;

 protected:
  void OnShow(const UserData& info) override;
  void OnHide(const UserData& info) override;
  void OnDestroy() override { Unlink(); }

  void Reset(const BallPoolArgs& args);
  void JoinTrack(GamePathManager& track);
  void StartStates();
  void SetSortingLayer(int layer);

 private:
  friend class BallRef;

  void LeaveTrack();
  void SetObstacleType(BallObstacle obstacle);
  void ShowInStepWithChain();
  Task<> ChangeColors();
  void EliminateSound() const;
  void SpawnBreakEffect() const;

  Handle<BallView> m_View;
  Handle<Collider> m_Collider2D;
  Handle<VaryBall> varyBall;

  Handle<GamePathManager> gamePathManager;
  Handle<BallPath> curBallPath;
  FsmMgr<BallBase> m_FsmMgr;
  BallType m_BallType{};
  BallType m_CurType{};
  BallObstacle m_ObstacleType{};
  float m_MoveSpeed = 0;
  float m_StepStartPos = 0;
  uint32_t m_Stint = 0;  // Counts the times it has left a track.
};

// Refers to a ball for as long as it stays in its chain. A plain handle would go on to mean whichever ball
// the pool makes of the same object next.
class BallRef {
 public:
  BallRef() = default;
  BallRef(BallBase* ball) : m_Ball(ball), m_Stint(ball ? ball->m_Stint : 0) {}

  BallBase* Get() const {
    BallBase* ball = m_Ball;
    return ball && ball->m_Stint == m_Stint ? ball : nullptr;
  }

 private:
  Handle<BallBase> m_Ball;
  uint32_t m_Stint = 0;
};

}  // namespace orvane

#pragma once

#include "battle/chain/BallBase.h"

namespace orvane {

// The emitter's shot. It flies straight, links itself into the chain beside the ball it meets, glides into
// its slot while the neighbours make room, and from then on is a chain ball like any other.
class ShootBall : public BallBase {
 public:
  // Launches it towards a world point.
  void Shoot(Vec3 pos);
  // Flying, or gliding into its slot.
  bool IsUnderWay() const { return !IsStartMove; }

 protected:
  void OnShow(const UserData& info) override;
  void OnHide(const UserData& info) override;
  void OnContact(Collider& other) override;

  virtual float FlightSeconds() const { return 0.5f; }
  virtual void OnMiss();

  bool m_IsShooting = false;

 private:
  void OnPhysicsStep() override;

  Task<> EnterTrackAnimNew(BallBase* hit, bool isForward);
  // Each links the shot in and returns how long its glide takes.
  float InsertAhead(BallBase& hit);
  float InsertBehind(BallBase& hit);
  float Replace(BallBase& hit, bool isForward);
  float MakeRoom(BallBase& ahead, BallBase& behind);
  void ReleaseNeighbours();
  bool IsMakingRoom() const;
  void StepState() override;
  void KeepToSlot();
  // Moves with the carrier, and while gliding also makes up a share of what is left to the slot.
  void FollowSlot(const BallBase& carrier, float slot);

  Vec2 m_Direction;
  float m_Timer = 0;
  BallRef m_Hit;
  BallRef m_Pushed;            // The ball that is running ahead to open the slot.
  float m_GlideStepsLeft = 0;  // Including this one; 0 once the shot is a chain ball.
  float m_SlotGap = 0;         // From the shot to its slot, after the last step.
};

}  // namespace orvane

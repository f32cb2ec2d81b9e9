#pragma once

#include "battle/chain/BallBase.h"

// How a chain ball moves. States are stepped from the rear of the chain to the front, so a ball always sees
// the one behind it already moved.
namespace orvane {

// Rolls with the chain: one ball drives, and the others are placed from the ball behind them.
class NormalState final : public State<BallBase> {
 public:
  void OnFixedUpdate() override;

  // Following the ball ahead instead, for a chain that is pulled from the front. No level's rules do that.
  void MoveBack() const;
  void WaitingBack() const;
};

struct ClearGoBackStateArgs {
  int ComboCount = 0;
  // The ball to roll back to. Without one it rolls to the ball behind and runs the match check on contact.
  std::optional<BallRef> NextBall;
};

// Rolls back to close a gap.
class ClearGoBackState final : public State<BallBase> {
 public:
  void OnEnter(const UserData& userData) override;
  void OnFixedUpdate() override;

 private:
  void RollToTarget(BallBase& ball) const;
  void RollToMatch(BallBase& ball) const;

  ClearGoBackStateArgs m_ClearGoBackStateArgs;
};

// The knock-back after a combo, on the rear ball of a segment. Takes the starting speed.
class ComboGoBackState final : public State<BallBase> {
 public:
  void OnEnter(const UserData& userData) override { m_GoBackSpeed = userData.As<float>(); }
  void OnFixedUpdate() override;

 private:
  float m_GoBackSpeed = 0;
};

// Runs ahead to make room for a shot. Takes the BallRef of the ball behind the slot.
class NewBallAddState final : public State<BallBase> {
 public:
  void OnEnter(const UserData& userData) override;
  void OnFixedUpdate() override;

 private:
  BallRef preBall;
};

// A stone at the front leaves by the track's end.
class StoneForwardState final : public State<BallBase> {
 public:
  void OnEnter(const UserData& userData) override;
  void OnFixedUpdate() override;
  void OnExit(const UserData& userData) override;
};

}  // namespace orvane

#pragma once

#include <vector>

#include "battle/chain/BallBase.h"

namespace orvane {

// A run of balls, front first, moved as one. The chains link ball by ball instead, and do not use it.
class BallLinkList : public Object {
 public:
  // `balls` must not be empty.
  explicit BallLinkList(std::vector<Handle<BallBase>> balls) : m_Balls(std::move(balls)) {}

  float FrontPos() const { return m_Balls.front()->Pos; }
  float RearPos() const { return m_Balls.back()->Pos; }
  bool Touches(const BallLinkList& behind) const {
    return RearPos() - behind.FrontPos() <= BallBase::kSpacing;
  }

  void SetSpeed(float speed) const;
  // Both move it forward at its speed: until it is clear of the run behind, or until a ball fits between
  // them.
  Task<> SolveOverlap(const BallLinkList* behind) { return MoveAheadOf(behind, BallBase::kSpacing); }
  Task<> MakeRoom(const BallLinkList* behind) { return MoveAheadOf(behind, 2 * BallBase::kSpacing); }

 private:
  Task<> MoveAheadOf(Handle<const BallLinkList> behind, float distance);

  std::vector<Handle<BallBase>> m_Balls;
};

}  // namespace orvane

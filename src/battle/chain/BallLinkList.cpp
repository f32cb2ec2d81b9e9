/*
 * Drives a run of balls forward step by step until a gap opens behind it.
 */
#include "battle/chain/BallLinkList.h"

namespace orvane {

void BallLinkList::SetSpeed(float speed) const {
  for (const Handle<BallBase>& ball : m_Balls) ball->SetSpeed(speed);
}

Task<> BallLinkList::MoveAheadOf(Handle<const BallLinkList> behind, float distance) {
  // With the front behind at 3.0 and distance 0.5, the rear must reach 3.5.
  while (behind && RearPos() < behind->FrontPos() + distance) {
    for (const Handle<BallBase>& ball : m_Balls) ball->Move();
    co_await NextPhysicsStep();
  }
}

}  // namespace orvane

/*
 * Splices balls into and out of a doubly linked list whose links sit in the balls themselves, so
 * joining or leaving allocates nothing and takes constant time.
 */
#include "battle/chain/BallChain.h"

#include "battle/chain/BallBase.h"

namespace orvane {

void ChainLink::Unlink() {
  if (!m_Chain) return;
  (m_Ahead ? m_Ahead->m_Behind : m_Chain->m_Front) = m_Behind;
  (m_Behind ? m_Behind->m_Ahead : m_Chain->m_Rear) = m_Ahead;
  --m_Chain->m_Count;
  *this = {};
}

BallChain::Iterator& BallChain::Iterator::operator++() {
  m_Ball = m_Ball->Behind();
  return *this;
}

BallChain::~BallChain() {
  while (m_Front) m_Front->Unlink();
}

void BallChain::InsertAhead(BallBase& neighbour, BallBase& ball) {
  InsertBetween(neighbour.Ahead(), &neighbour, ball);
}

void BallChain::InsertBehind(BallBase& neighbour, BallBase& ball) {
  InsertBetween(&neighbour, neighbour.Behind(), ball);
}

// A null neighbour stands for that end of the chain. The ball must not be in a chain already.
void BallChain::InsertBetween(BallBase* ahead, BallBase* behind, BallBase& ball) {
  ball.m_Chain = this;
  ball.m_Ahead = ahead;
  ball.m_Behind = behind;
  (ahead ? ahead->m_Behind : m_Front) = &ball;
  (behind ? behind->m_Ahead : m_Rear) = &ball;
  ++m_Count;
}

}  // namespace orvane

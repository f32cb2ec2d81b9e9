#pragma once

#include <iterator>

namespace orvane {

class BallBase;
class BallChain;

// A ball's place in a chain. The links live in the ball, so a ball that has left is still safe to ask.
class ChainLink {
 public:
  bool IsInChain() const { return m_Chain != nullptr; }
  // Nearer the track's end.
  BallBase* Ahead() const { return m_Ahead; }
  // Nearer the entrance.
  BallBase* Behind() const { return m_Behind; }

 protected:
  void Unlink();

 private:
  friend class BallChain;

  BallChain* m_Chain = nullptr;
  BallBase* m_Ahead = nullptr;
  BallBase* m_Behind = nullptr;
};

// The balls on one track, from the front (nearest the end) to the rear. The pools own them.
class BallChain {
 public:
  // For walks that leave the chain as it is.
  class Iterator {
   public:
    explicit Iterator(BallBase* ball) : m_Ball(ball) {}
    BallBase& operator*() const { return *m_Ball; }
    Iterator& operator++();
    bool operator==(std::default_sentinel_t) const { return !m_Ball; }

   private:
    BallBase* m_Ball;
  };

  BallChain() = default;
  BallChain(const BallChain&) = delete;
  BallChain& operator=(const BallChain&) = delete;
  ~BallChain();

  BallBase* Front() const { return m_Front; }
  BallBase* Rear() const { return m_Rear; }
  int Count() const { return m_Count; }
  bool IsEmpty() const { return m_Count == 0; }
  Iterator begin() const { return Iterator(m_Front); }
  std::default_sentinel_t end() const { return {}; }

  void AddRear(BallBase& ball) { InsertBetween(m_Rear, nullptr, ball); }
  void InsertAhead(BallBase& neighbour, BallBase& ball);
  void InsertBehind(BallBase& neighbour, BallBase& ball);

 private:
  friend class ChainLink;

  void InsertBetween(BallBase* ahead, BallBase* behind, BallBase& ball);

  BallBase* m_Front = nullptr;
  BallBase* m_Rear = nullptr;
  int m_Count = 0;
};

}  // namespace orvane

#pragma once

#include <unordered_map>

#include "battle/chain/BallBase.h"

namespace orvane {

// Watches every chain ball from frame to frame, and counts the frames in which one moved along its track
// further than its motion allows: the top speed of its state, times the frame's time, plus 0.05 units. A
// ball that is carried (pushed by the ball behind, or gliding into its slot) may go as fast as its carrier.
class ChainWatch {
 public:
  static constexpr float kSlack = 0.05f;

  // After every frame of a battle.
  void Observe(float frameSeconds);
  int Jumps() const { return m_Jumps; }
  // How far the worst of them went beyond its top speed, in units.
  float Worst() const { return m_Worst; }

 private:
  struct Seen {
    BallRef ball;
    float pos = 0;
    float topSpeed = 0;
  };

  std::unordered_map<const BallBase*, Seen> m_Seen;
  std::unordered_map<const BallBase*, Seen> m_Now;
  int m_Jumps = 0;
  float m_Worst = 0;
};

}  // namespace orvane

#pragma once

#include <unordered_map>

#include "battle/chain/BallBase.h"

namespace orvane {

// Watches every chain ball from frame to frame, and counts the frames in which one moved along its track
// further than its motion allows: the top speed of its state, times the frame's time, plus 0.05 units. A
// ball that is carried (pushed by the ball behind, or gliding into its slot) may go as fast as its carrier.
// It also counts the frames in which two neighbours on a track overlap by more than 0.15 of their spacing; a
// shot still gliding in is drawn on its way, not at its place on the track, and is left out of that.
class ChainWatch {
 public:
  static constexpr float kSlack = 0.05f;
  static constexpr float kOverlapShare = 0.15f;

  // After every frame of a battle.
  void Observe(float frameSeconds);
  int Jumps() const { return m_Jumps; }
  int Overlaps() const { return m_Overlaps; }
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
  int m_Overlaps = 0;
  float m_Worst = 0;
};

}  // namespace orvane

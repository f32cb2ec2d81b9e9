#pragma once

#include <optional>
#include <vector>

#include "config/Enums.h"
#include "host/core/Math.h"

namespace orvane {

class GameController;

// Judges shots from what is on the screen: where the balls are, how they look and move, and the goals left.
// It knows the rules, but nothing of the level or of the balls still to come.
class ShotPlanner {
 public:
  struct Shot {
    Vec2 direction;
    float value = 0;  // About the number of balls it gains; negative when it only adds one.
  };

  explicit ShotPlanner(const GameController& controller);

  // The best shot that meets a ball, allowing for an unsteady hand.
  std::optional<Shot> BestShot(Vec2 from, BallType type) const;
  // The middle of the widest opening, for throwing a ball away.
  std::optional<Vec2> OpenDirection(Vec2 from) const;

 private:
  struct SeenBall {
    Vec2 position;
    Vec2 heading;
    float speed;
    float progress;  // From 0 at the gate to 1 at the hole.
    BallType type;
    bool isChained;
    bool touchesNext;
  };
  using SeenChain = std::vector<SeenBall>;

  struct Hit {
    const SeenChain* chain;
    int index;
    bool isAhead;

    bool operator==(const Hit&) const = default;
  };

  std::optional<Hit> Trace(Vec2 from, Vec2 direction) const;
  float ValueOf(const Hit& hit, BallType type) const;
  float ValueOfBomb(const SeenChain& chain, const SeenBall& target) const;
  float ValueOfGrassOrSand(const SeenChain& chain, int index, int& ahead, int& behind) const;
  float ValueOfClears(const SeenChain& chain, int ahead, int behind, BallType color, int balls) const;
  float Worth(const SeenBall& ball) const;
  bool IsGoal(BallType type) const;

  std::vector<SeenChain> m_Chains;
  std::vector<BallType> m_Goals;
};

}  // namespace orvane

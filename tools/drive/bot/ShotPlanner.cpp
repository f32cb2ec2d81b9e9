/*
 * Copies the visible balls and the open goals once, then judges every shot from that copy.
 * BestShot sends a ray in each direction through Trace, prices the ball it meets with ValueOf, and
 * blends the prices of nearby directions before choosing. ValueOf plays the insertion through:
 * grass or sand gives way first, then come clears with their chain reactions, then pairs, and what
 * is left counts as clutter. A Hit points into m_Chains, which stays unchanged after construction.
 */
#include "drive/bot/ShotPlanner.h"

#include <array>

#include "battle/chain/BallColors.h"
#include "battle/controller/GameController.h"
#include "config/GlobalDataTable.h"

namespace orvane {
namespace {

using BallTypeUtil::IsDiaMondeBall;
using BallTypeUtil::IsGrassOrSand;

constexpr int kDirections = 360;
constexpr float kMissValue = -0.5f;
constexpr float kClutterValue = -1;
constexpr float kPairValue = 0.9f;
constexpr float kGoalBonus = 1;

Vec2 DirectionAt(int index) { return UnitVector(360.0f * static_cast<float>(index) / kDirections); }

// Balls near the hole matter more.
float Urgency(float progress) { return 1 + 3 * progress * progress * progress; }

}  // namespace

ShotPlanner::ShotPlanner(const GameController& controller) {
  for (const auto& [type, remaining] : controller.remianAimBallDic) {
    if (remaining > 0) m_Goals.push_back(type);
  }
  for (const auto& track : controller.GetBoard().Tracks()) {
    SeenChain& chain = m_Chains.emplace_back();
    for (const BallBase& ball : track->allBalls) {
      // Relies on the balls running from front to back, so the first hidden one ends the chain.
      // Index 0 is the ball furthest along.
      if (ball.Pos < BallBase::kSpacing) break;  // Hidden by the gate.
      chain.push_back({ball.Node().Position(), ball.Heading(), ball.Speed(), ball.Pos / ball.PathLength(),
                       ball.Type(), ball.ObstacleType() != BallObstacle::None, ball.IsContinuousWithNext()});
    }
  }
}

// Finds the first ball whose centre comes within kReach of the shot's. A shot passing 0.6 of
// kReach aside has a depth of 0.8, so it touches that much before its closest approach.
std::optional<ShotPlanner::Hit> ShotPlanner::Trace(Vec2 from, Vec2 direction) const {
  constexpr float kReach = BallBase::kSpacing;
  const float shotSpeed = GlobalDataTable::Numbers().ShootSpeed;
  std::optional<Hit> first;
  float nearest = INFINITY;
  for (const SeenChain& chain : m_Chains) {
    for (int i = 0; i < std::ssize(chain); ++i) {
      const SeenBall& ball = chain[i];
      const float along = glm::dot(ball.position - from, direction);
      // Skips balls behind the shooter, and those whose earliest possible touch is no nearer than
      // the best so far.
      if (along <= 0 || along - kReach >= nearest) continue;
      // The ball moves on while the shot flies, so the miss distance is taken from where it will
      // be after the time the shot needs to cover `along`.
      const Vec2 aside =
          from + direction * along - (ball.position + ball.heading * (ball.speed * along / shotSpeed));
      const float depthSquared = kReach * kReach - glm::dot(aside, aside);
      if (depthSquared <= 0 || along - std::sqrt(depthSquared) >= nearest) continue;
      nearest = along - std::sqrt(depthSquared);
      // The side is judged midway between first touch and closest approach; towards the heading
      // means the shot lands in front of the ball.
      first = Hit{&chain, i, glm::dot(aside - direction * (std::sqrt(depthSquared) / 2), ball.heading) > 0};
    }
  }
  return first;
}

std::optional<ShotPlanner::Shot> ShotPlanner::BestShot(Vec2 from, BallType type) const {
  std::array<std::optional<Hit>, kDirections> hits;
  std::array<float, kDirections> values{};
  for (int i = 0; i < kDirections; ++i) {
    hits[i] = Trace(from, DirectionAt(i));
    // Neighbouring directions that meet the same side of the same ball share one value, which
    // saves pricing it again.
    values[i] = !hits[i]                          ? kMissValue
                : i > 0 && hits[i] == hits[i - 1] ? values[i - 1]
                                                  : ValueOf(*hits[i], type);
  }

  // The weights add up to 1, so values keep their scale. A lone direction worth 4 among misses
  // comes to 0.26 * 4 - 0.74 * 0.5 = 0.67, and a broad target can beat it.
  constexpr std::array kSpread{0.06f, 0.11f, 0.2f, 0.26f, 0.2f, 0.11f, 0.06f};
  std::optional<Shot> best;
  for (int i = 0; i < kDirections; ++i) {
    float value = 0;
    for (int k = 0; k < std::ssize(kSpread); ++k)
      value += kSpread[k] * values[(i + k - 3 + kDirections) % kDirections];
    // A direction that itself misses is never chosen, whatever its neighbours are worth. With no
    // hit at all the result is empty.
    if (hits[i] && (!best || value > best->value)) best = Shot{DirectionAt(i), value};
  }
  return best;
}

std::optional<Vec2> ShotPlanner::OpenDirection(Vec2 from) const {
  constexpr int kNarrowest = 6;
  int widest = 0;
  int middle = 0;
  for (int i = 0, width = 0; i < kDirections; ++i) {
    width = Trace(from, DirectionAt(i)) ? 0 : width + 1;
    if (width <= widest) continue;
    widest = width;
    // With misses from 5 to 10, the width is 6 at i = 10 and the middle is 7.
    middle = i - width / 2;
  }
  return widest >= kNarrowest ? std::optional(DirectionAt(middle)) : std::nullopt;
}

float ShotPlanner::ValueOf(const Hit& hit, BallType type) const {
  const SeenChain& chain = *hit.chain;
  const int count = static_cast<int>(chain.size());
  if (type == BallType::Bomb) return ValueOfBomb(chain, chain[hit.index]);

  // The neighbours that the shot will have, once any grass or sand has made way.
  int ahead = hit.isAhead ? hit.index - 1 : hit.index;
  // The shot comes to lie between these two. In front of ball 4 they are 3 and 4, behind it 4 and
  // 5; -1 or `count` means no neighbour.
  int behind = ahead + 1;
  const float value = ValueOfGrassOrSand(chain, hit.index, ahead, behind);
  // It does not reach across a gap on the far side.
  const bool isGap = ahead >= 0 && behind < count && !chain[ahead].touchesNext;
  if (isGap && hit.isAhead) ahead = -1;
  if (isGap && !hit.isAhead) behind = count;

  // The count starts at 1 for the shot itself.
  if (const float cleared = ValueOfClears(chain, ahead, behind, type, 1); cleared > 0) return value + cleared;
  const auto pairsWith = [&](int i) { return i >= 0 && i < count && ColorOf(chain[i].type) == type; };
  if (pairsWith(ahead) || pairsWith(behind))
    return value + kPairValue * Worth(chain[pairsWith(ahead) ? ahead : behind]) / 1.5f;
  // Parting two balls of one type costs double.
  const bool splitsRun = ahead >= 0 && behind < count && chain[ahead].type == chain[behind].type;
  return value + kClutterValue * (splitsRun ? 2.0f : 1.0f);
}

float ShotPlanner::ValueOfBomb(const SeenChain& chain, const SeenBall& target) const {
  float value = 0;
  for (const SeenBall& ball : chain)
    value += glm::distance(ball.position, target.position) < 1.2f ? Worth(ball) : 0;
  return value;
}

// A shot at grass or sand clears it and any of it beside, and moves the neighbours out past it.
float ShotPlanner::ValueOfGrassOrSand(const SeenChain& chain, int index, int& ahead, int& behind) const {
  float value = 0;
  if (!IsGrassOrSand(chain[index].type)) return value;
  const int count = static_cast<int>(chain.size());
  value += Worth(chain[index]) * 1.5f;
  ahead = index - 1;
  behind = index + 1;
  // Each side gives up at most one more ball, and the index steps past it. With grass at 4 and 5,
  // a hit on 4 leaves 3 and 6.
  if (ahead >= 0 && IsGrassOrSand(chain[ahead].type)) value += Worth(chain[ahead--]);
  if (behind < count && IsGrassOrSand(chain[behind].type)) value += Worth(chain[behind++]);
  return value;
}

// What is cleared when `balls` of a colour lie between two indices, with the chain reaction that follows.
float ShotPlanner::ValueOfClears(const SeenChain& chain, int ahead, int behind, BallType color,
                                 int balls) const {
  const int count = static_cast<int>(chain.size());
  float value = 0;
  bool leavesBalls = false;
  // Works through pointers, so that afterwards `ahead` and `behind` are the balls that would meet
  // across the hole.
  for (const auto& [index, step] : {std::pair(&ahead, -1), std::pair(&behind, 1)}) {
    for (int& i = *index; i >= 0 && i < count && ColorOf(chain[i].type) == color;) {
      const SeenBall& ball = chain[i];
      value += Worth(ball) * (ball.isChained ? 0.6f : 1);
      leavesBalls |= ball.isChained;
      i += step;
      // A diamond adds its worth but not to the count of three, and it ends the run on its side.
      if (IsDiaMondeBall(ball.type)) break;
      ++balls;
      // The flag for a contact sits on the front ball of the two: stepping from 3 to 2 reads ball
      // 2, stepping from 5 to 6 reads ball 5.
      if (i >= 0 && i < count && !chain[step < 0 ? i : i - 1].touchesNext) break;
    }
  }
  if (balls < 3) return 0;

  // A chained ball stays behind and keeps the two sides apart, so no reaction follows.
  if (leavesBalls || ahead < 0 || behind >= count) return value;
  const BallType next = ColorOf(chain[ahead].type);
  if (next != ColorOf(chain[behind].type) || !BallTypeUtil::IsBaseBall(next)) return value;
  // The next run has no shot in it, so its count starts at 0. Closing up earns 0.5 even when fewer
  // than three meet.
  return value + 0.5f + ValueOfClears(chain, ahead, behind, next, 0);
}

float ShotPlanner::Worth(const SeenBall& ball) const {
  const bool isRare = IsDiaMondeBall(ball.type) || IsGrassOrSand(ball.type);
  // A stone leaves once everything in front of it is gone.
  const float forStones = IsGoal(BallType::Stone) ? ball.progress : 0;
  // Halfway along, a plain ball is worth 1.375, a goal ball 2.375 and a rare goal 4.375, before
  // any share for stones.
  return Urgency(ball.progress) + forStones + (IsGoal(ball.type) ? kGoalBonus * (isRare ? 3.0f : 1.0f) : 0);
}

bool ShotPlanner::IsGoal(BallType type) const {
  return std::ranges::count(m_Goals, IsDiaMondeBall(type) ? BallType::Diamond : type) > 0;
}

}  // namespace orvane

/*
 * Finds the run of one colour around a trigger ball, reports it to the goals, eliminates it and
 * sets the rest of the chain moving. RunMatchCheck gathers everything it needs from the chain
 * links first, because the elimination changes them. The combo count decides the extras: from 1
 * the trigger's segment is knocked back, from 2 a combo effect appears as well, and a roll-back is
 * handed the count plus one.
 */
#include "battle/chain/MatchCheck.h"

#include "battle/chain/BallColors.h"
#include "battle/chain/BallStates.h"
#include "battle/controller/GameController.h"
#include "battle/effects/Combo.h"
#include "framework/GameEntry.h"
#include "framework/pool/ObjectPoolComponent.h"

namespace orvane {
namespace {

constexpr size_t kSmallestGroup = 3;
constexpr float kKnockBackSpeed = -2;

struct Match {
  std::vector<BallBase*> group;  // The trigger, the balls ahead from the farthest, the balls behind.
  std::vector<BallBase*> diamonds;
};

// The link is kept on the front ball of a pair and speaks of the ball behind it. That is why the
// search forwards tests the ball ahead, and the search backwards the ball itself.
bool IsJoinedToNext(const BallBase& ball) {
  return ball.IsContinuousWithNextLogic || ball.IsContinuousWithNext();
}

bool IsOfColor(const BallBase* ball, BallType color) { return ball && GroupColorOf(ball->Type()) == color; }

// The group's front ball.
BallBase* FindHighQualityBallsPre(BallBase* ball, BallType color) {
  while (IsOfColor(ball->Ahead(), color) && IsJoinedToNext(*ball->Ahead())) ball = ball->Ahead();
  return ball;
}

// The group's rear ball.
BallBase* FindHighQualityBallsNext(BallBase* ball, BallType color) {
  while (IsOfColor(ball->Behind(), color) && IsJoinedToNext(*ball)) ball = ball->Behind();
  return ball;
}

Match FindMatch(BallBase& trigger, BallType color) {
  const auto isDiamond = [color](const BallBase* ball) { return ball && ball->Type() == DiamondOf(color); };
  BallBase* first = FindHighQualityBallsPre(&trigger, color);
  BallBase* last = FindHighQualityBallsNext(&trigger, color);

  Match match{.group = {&trigger}};
  // When the group reaches the end of the chain, `last->Behind()` is null, and the loop stops
  // there just the same. With A, B, trigger, C from the front, the group becomes trigger, A, B, C.
  for (BallBase* ball = first; ball != last->Behind(); ball = ball->Behind()) {
    if (ball != &trigger) match.group.push_back(ball);
  }
  // A diamond needs the logical link; lying close is not enough, as it is for the group's balls.
  if (isDiamond(first->Ahead()) && first->Ahead()->IsContinuousWithNextLogic)
    match.diamonds.push_back(first->Ahead());
  if (isDiamond(last->Behind()) && last->IsContinuousWithNextLogic) match.diamonds.push_back(last->Behind());
  return match;
}

// No link is tested, so the walk crosses gaps. Null means that the colour runs on to the front of
// the chain.
BallBase* FindFrontNeighbour(const BallBase& trigger, BallType color) {
  BallBase* ball = trigger.Ahead();
  while (ball && ColorOf(ball->Type()) == color) ball = ball->Ahead();
  return ball;
}

// Returns whether any ball flies to a goal.
bool ReportGoals(const Match& match, BallType color) {
  std::vector<Vec3> diamonds;
  diamonds.reserve(match.diamonds.size());
  for (const BallBase* diamond : match.diamonds) diamonds.push_back(diamond->Node().Position());
  std::vector<Vec3> balls;
  for (const BallBase* ball : match.group) {
    // A ball counts only if its own type is the colour: one that merely joined the group, or that
    // carries an obstacle, is left out.
    if (ball->Type() == color && ball->ObstacleType() == BallObstacle::None)
      balls.push_back(ball->Node().Position());
  }

  GameController& controller = *GameController::Ins();
  // Both calls are made before the results are joined, since `||` between the calls would skip the
  // balls once diamonds had been collected.
  const bool collectsDiamonds = controller.Collect(std::move(diamonds), DiamondOf(color));
  const bool collectsBalls = controller.Collect(std::move(balls), color);
  return collectsDiamonds || collectsBalls;
}

}  // namespace

void RunMatchCheck(BallBase& trigger, int comboCount) {
  const BallType color = GroupColorOf(trigger.Type());
  if (!BallTypeUtil::IsBaseBall(color)) return;

  const Match match = FindMatch(trigger, color);
  // A pair removes nothing, but the controller is still told that this check is over.
  if (match.group.size() < kSmallestGroup) return GameController::Ins()->AfterClearIsOver();

  BallBase* front = FindFrontNeighbour(trigger, color);
  if (comboCount >= 2) GameEntry::ObjectPool().Spawn<Combo>(ComboArgs{comboCount, trigger.Node().Position()});
  if (comboCount >= 1) trigger.SegmentRear().ChangeState<ComboGoBackState>(kKnockBackSpeed);

  // Positions are read from the balls' nodes, so this comes before the elimination.
  const bool isCollecting = ReportGoals(match, color);
  for (BallBase* ball : match.group) ball->Eliminate(false);
  for (BallBase* diamond : match.diamonds) diamond->BallBaseEliminate();

  if (front) {
    // Read after the elimination, by type and not by colour. After a first clear with count 0 the
    // state gets 1, so a match it leads to can knock back.
    if (front->Behind() && front->Behind()->Type() == front->Type()) {
      front->ChangeState<ClearGoBackState>(ClearGoBackStateArgs{.ComboCount = comboCount + 1});
    }
    front->IsContinuousWithNextLogic = false;
  }
  // The end of a goal flight asks for the result itself.
  if (!isCollecting) GameController::Ins()->AfterClearIsOver();
}

}  // namespace orvane

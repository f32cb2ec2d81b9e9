/*
 * Builds a counter widget for each remaining goal of the level and tells the ball flights where to
 * go and what to count. Lookups by ball type pass through GoalOf first, so asking, aiming and
 * counting agree on the goal. Init reads the controller, so the level's data must be in place by
 * then, and OnClose has to empty the plate before the next Init.
 */
#include "battleui/goals/GoalsPlate.h"

#include "battle/controller/GameController.h"
#include "framework/values/BallTypeUtil.h"

namespace orvane {

ORVANE_COMPONENT(GoalsPlate);

void GoalsPlate::DeclareFields(Fields& fields) {
  fields.Required("goalsRoot", goalsRoot);
  fields.Required("clearAll", clearAll);
  fields.Required("aimBallTemplate", aimBallTemplate);
}

void GoalsPlate::Init() {
  const GameController& controller = *GameController::Ins();
  clearAll->SetActive(controller.levelsData->LevelType == LevelType::ClearAllFixed);
  for (const auto& [type, remaining] : controller.remianAimBallDic) {
    AimBall* widget = aimBallTemplate->Instantiate<AimBall>(goalsRoot);
    widget->Init(remaining, type);
    m_AimBalls.Add(type, widget);
  }
}

void GoalsPlate::OnClose() {
  goalsRoot->DestroyChildren();
  m_AimBalls.Clear();
}

// A Diamond goal takes diamonds of every colour.
BallType GoalsPlate::GoalOf(BallType ballType) const {
  // Without a Diamond goal a coloured diamond keeps its own type and may count towards a goal of
  // that colour.
  const bool isDiamond = BallTypeUtil::IsDiaMondeBall(ballType) && m_AimBalls.Contains(BallType::Diamond);
  return isDiamond ? BallType::Diamond : ballType;
}

bool GoalsPlate::IsAimBallType(BallType ballType) const {
  const BallType goal = GoalOf(ballType);
  const int* remaining = GameController::Ins()->remianAimBallDic.Find(goal);
  // A type that is no goal has no entry and gives false. Other goals stop accepting balls at 0,
  // but Diamond still does then.
  return remaining && (*remaining > 0 || goal == BallType::Diamond);
}

void GoalsPlate::OnBallClear(BallType ballType) {
  // A type without a widget is ignored here, whereas GetAimPos throws for it.
  if (const Handle<AimBall>* widget = m_AimBalls.Find(GoalOf(ballType))) (*widget)->OnBallClear();
}

Vec3 GoalsPlate::GetAimPos(BallType ballType) const {
  return m_AimBalls.At(GoalOf(ballType))->Node().Position();
}

}  // namespace orvane

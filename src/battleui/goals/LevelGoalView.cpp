#include "battleui/goals/LevelGoalView.h"

#include "battleui/goals/AimBall.h"
#include "config/rows/LevelRows.h"

namespace orvane {

void LevelGoalView::DeclareFields(Fields& fields, std::string_view rootName) {
  fields.Required(rootName, root);
  fields.Required("timePersistObj", timePersistObj);
  fields.Required("clearAllObj", clearAllObj);
  fields.Required("aimBallTemplate", aimBallTemplate);
}

void LevelGoalView::Show(const LevelsData& level) {
  timePersistObj->SetActive(level.LevelType == LevelType::TimePersist);
  clearAllObj->SetActive(level.LevelType == LevelType::ClearAllFixed);
  root->SetActive(level.LevelType == LevelType::ClearSpecificFixed);
  if (!root->IsActiveSelf()) return;
  for (const auto& [type, amount] : level.ClearBalls)
    aimBallTemplate->Instantiate<AimBall>(root)->Init(amount, type);
}

}  // namespace orvane

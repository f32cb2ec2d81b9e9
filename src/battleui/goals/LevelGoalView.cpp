/*
 * Pictures a level's goal by switching on at most one of three objects, and fills the root with
 * ball counters when specific balls are asked for.
 */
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

void LevelGoalView::Show(const LevelsData& level, LevelType otherwise) {
  using enum LevelType;
  // Relies on the order of LevelType: the types with a picture must stay together between these
  // two.
  const bool hasPicture = level.LevelType >= ClearSpecificFixed && level.LevelType <= TimePersist;
  const LevelType shown = hasPicture ? level.LevelType : otherwise;
  timePersistObj->SetActive(shown == TimePersist);
  clearAllObj->SetActive(shown == ClearAllFixed);
  root->SetActive(shown == ClearSpecificFixed);
  if (!root->IsActiveSelf()) return;
  // Widgets are only added here, so Clear must run before a second Show or the old ones remain
  // beside the new.
  for (const auto& [type, amount] : level.ClearBalls)
    aimBallTemplate->Instantiate<AimBall>(root)->Init(amount, type);
}

}  // namespace orvane

/*
 * Shows the shots left, or the time as a bar that fills up. Init prepares a plate for the level;
 * after that StepsPlate reads the controller at each shot, while TimePlate is handed its time.
 */
#include "battleui/hud/LimitPlates.h"

#include "battle/controller/GameController.h"
#include "framework/values/StringUtil.h"

namespace orvane {

ORVANE_COMPONENT(StepsPlate);
ORVANE_COMPONENT(TimePlate);

void StepsPlate::DeclareFields(Fields& fields) {
  fields.Required("stepsText", stepsText);
  fields.Required("unLimitStepObj", unLimitStepObj);
}

void StepsPlate::Init(std::optional<int> steps) {
  unLimitStepObj->SetActive(!steps);
  stepsText->Node().SetActive(steps.has_value());
  if (steps) stepsText->SetText(StringUtil::DigitToString(*steps));
}

void StepsPlate::OnShoot() {
  stepsText->SetText(StringUtil::DigitToString(GameController::Ins()->remainSteps));
}

void TimePlate::DeclareFields(Fields& fields) {
  fields.Required("progressImage", progressImage);
  fields.Required("timeTexts", timeTexts);
}

void TimePlate::Init(float allTime) {
  m_AllTime = allTime;
  progressImage->SetFillAmount(0);
  const float spacing = allTime / static_cast<float>(timeTexts.size());
  float tick = 0;
  // With 90 s and three labels the spacing is 30, so they read 30s, 60s and 90s. The cast drops a
  // fraction.
  for (Text* label : timeTexts) label->SetText(fmt::format("{}s", static_cast<int>(spacing * ++tick)));
}

}  // namespace orvane

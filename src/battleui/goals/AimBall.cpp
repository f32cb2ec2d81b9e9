/*
 * Shows one goal and counts it down in the controller's dictionary as balls are cleared.
 */
#include "battleui/goals/AimBall.h"

#include "battle/BattleRes.h"
#include "battle/controller/GameController.h"
#include "framework/values/StringUtil.h"

namespace orvane {

ORVANE_COMPONENT(AimBall);

void AimBall::DeclareFields(Fields& fields) {
  fields.Required("ballImage", ballImage);
  fields.Optional("remainingText", remainingText);
  fields.Optional("scoreText", scoreText);
  fields.Optional("completeObj", completeObj);
}

void AimBall::Init(int count, BallType ballType) {
  m_BallType = ballType;
  ballImage->SetSprite(BattleRes::GetBallSprite(ballType));
  ShowCount(count);
}

void AimBall::OnBallClear() {
  // Points into the controller's dictionary, so the decrement below changes the level's own count,
  // not a copy.
  int* remaining = GameController::Ins()->remianAimBallDic.Find(m_BallType);
  if (!remaining || *remaining <= 0) return;
  ShowCount(--*remaining);

  // Stops a bump still running, so quick clears each restart it from 1.25.
  m_Bump.Kill();
  ballImage->Node().SetLocalScale(1.25f);
  m_Bump = Tween::Scale(&ballImage->Node(), 1, 0.2f);
}

void AimBall::ShowCount(int count) {
  if (remainingText) remainingText->SetText(std::to_string(count));
  if (scoreText) scoreText->SetText(StringUtil::DigitToString(count));
  // Without this object a count of 0 stays visible as a number; with it, the object replaces the
  // score text.
  if (!completeObj) return;
  completeObj->SetActive(count == 0);
  if (scoreText) scoreText->Node().SetActive(count != 0);
}

}  // namespace orvane

/*
 * Shows the running level's goal in a banner that is told to close as soon as it opens, and
 * empties the goal view on closing.
 */
#include "battleui/level/LevelTargetForm.h"

#include "battle/controller/GameController.h"
#include "battleui/LevelFlow.h"

namespace orvane {

ORVANE_COMPONENT(LevelTargetForm);

void LevelTargetForm::DeclareFields(Fields& fields) {
  PopUpBase::DeclareFields(fields);
  m_Goal.DeclareFields(fields);
}

void LevelTargetForm::OnOpen(const UserData& userData) {
  PopUpBase::OnOpen(userData);
  CloseBannerSoon(this);
  m_Goal.Show(*GameController::Running().levelsData, LevelType::ClearSpecificFixed);
}

void LevelTargetForm::OnClose(bool isShutdown, const UserData& userData, bool isPopStack) {
  PopUpBase::OnClose(isShutdown, userData, isPopStack);
  // Pairs with Show in OnOpen, on shutdown too.
  m_Goal.Clear();
}

}  // namespace orvane

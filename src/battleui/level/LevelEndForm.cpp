/*
 * Shows whether a battle was won or lost and leads on from there. OnOpen keeps the arguments,
 * which CloseAnim reads again to decide on the sweep. OnClose goes by the controller's state
 * instead when it offers a revive.
 */
#include "battleui/level/LevelEndForm.h"

#include "battle/controller/GameController.h"
#include "battleui/LevelFlow.h"

namespace orvane {

class ReviveForm;

ORVANE_COMPONENT(LevelEndForm);

void LevelEndForm::DeclareFields(Fields& fields) {
  PopUpBase::DeclareFields(fields);
  fields.Required("successObj", successObj);
  fields.Required("failObj", failObj);
  fields.Required("completeIcon", completeIcon);
  fields.Required("ballOverObj", ballOverObj);
  fields.Required("stepsOverObj", stepsOverObj);
  m_Goal.DeclareFields(fields);
}

void LevelEndForm::OnOpen(const UserData& userData) {
  PopUpBase::OnOpen(userData);
  CloseBannerSoon(this);
  m_Args = userData.As<LevelEndFormArgs>();
  successObj->SetActive(m_Args.IsPass);
  failObj->SetActive(!m_Args.IsPass);
  // Both reasons stay hidden when the type is neither of these two.
  ballOverObj->SetActive(m_Args.GameOverType == GameOverType::BallOverPath);
  stepsOverObj->SetActive(m_Args.GameOverType == GameOverType::StepOver);
  if (m_Args.IsPass) ShowSuccess();
}

void LevelEndForm::ShowSuccess() {
  title->SetText("目标已达成");
  // Starts from nothing, and OutBack carries the icon a little past full size before it settles.
  completeIcon->SetLocalScale(0);
  Tween::Scale(completeIcon, 1, 0.5f).SetEase(Ease::OutBack);
  m_Goal.Show(*GameController::Ins()->levelsData);
}

// The form stays open, unseen, during the sweep, which holds the queue back.
Task<> LevelEndForm::CloseAnim() {
  co_await PopUpBase::CloseAnim();
  // Available is asked only after the base animation, since the form's situation may have changed
  // during that wait.
  if (m_Args.IsPass && Available()) co_await GameController::Ins()->ClearAllBallTask().Ended();
}

void LevelEndForm::OnClose(bool isShutdown, const UserData& userData, bool isPopStack) {
  PopUpBase::OnClose(isShutdown, userData, isPopStack);
  m_Goal.Clear();
  // There is nothing to revive when the banner goes with its battle.
  if (!isShutdown && GameController::Ins()->State() == GameState::GameOver) {
    GameEntry::UI().OpenUIForm<ReviveForm>({}, UIGroup::Main);
  }
}

}  // namespace orvane

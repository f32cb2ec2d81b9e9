/*
 * Wires the two buttons of the leave prompt: the left reports the stage as quit before returning
 * to the lobby, the right just closes the form.
 */
#include "battleui/pause/ExitBattleForm.h"

#include "battleui/LevelFlow.h"

namespace orvane {

ORVANE_COMPONENT(ExitBattleForm);

void ExitBattleForm::OnInit(const UserData& userData) {
  PopUpBase::OnInit(userData);
  leftBtn->onClick.Add(this, &ExitBattleForm::OnClickLeftBtn);
  rightBtn->onClick.Add(this, [this] { Close(); });
}

// The form closes with the battle.
void ExitBattleForm::OnClickLeftBtn() {
  ReportStage("quit");
  ReturnToLobby();
}

}  // namespace orvane

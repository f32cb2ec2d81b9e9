/*
 * Listens for level-edit events while the procedure is active and answers each by showing a
 * GameController with the points that the event carries. OnEnter subscribes before it opens the
 * form, so a request made as the form opens is heard. OnLeave drops the subscription unless the
 * program is shutting down.
 */
#include "app/procedures/ProcedureEdit.h"

#include "battle/controller/GameController.h"
#include "framework/GameEntry.h"
#include "framework/entity/EntityComponent.h"
#include "framework/events/EventComponent.h"
#include "framework/events/GameEvents.h"
#include "framework/ui/UIComponent.h"

namespace orvane {

class EditorLevelForm;

ORVANE_PROCEDURE(ProcedureEdit);

void ProcedureEdit::OnEnter() {
  ProcedureBase::OnEnter();
  GameEntry::Event().Subscribe(this, &ProcedureEdit::OnEditLevel);
  GameEntry::UI().OpenUIForm<EditorLevelForm>(this);
}

void ProcedureEdit::OnLeave(bool isShutdown) {
  if (!isShutdown) GameEntry::Event().Unsubscribe(this, &ProcedureEdit::OnEditLevel);
  ProcedureBase::OnLeave(isShutdown);
}

void ProcedureEdit::OnEditLevel(const EditLevelEventArgs& e) {
  // The null stands where ProcedureGame passes a row of the level table: an edited map has none.
  GameEntry::Entity().ShowEntity<GameController>(BattleLevelData{nullptr, e.LevelPointsData});
}

}  // namespace orvane

#include "app/procedures/ProcedureLoadUserData.h"

#include "framework/GameEntry.h"
#include "playerdata/UserDataManager.h"

namespace orvane {

class ProcedureLobby;
class WaitForm;

ORVANE_PROCEDURE(ProcedureLoadUserData);

void ProcedureLoadUserData::OnEnter() {
  ProcedureBase::OnEnter();
  Load();
}

Task<> ProcedureLoadUserData::Load() {
  const Task<> loading = UserDataManager::LoadPlayerData();
  // Offline it is done at once; the services can take seconds.
  const bool isWaiting = !loading.IsDone();
  if (isWaiting) GameEntry::UI().OpenUIForm<WaitForm>(nullptr, UIGroup::TopMost);
  co_await loading;
  if (isWaiting) GameEntry::UI().CloseUIForm<WaitForm>();
  ChangeState<ProcedureLobby>();
}

}  // namespace orvane

#include "app/procedures/ProcedureLoad.h"

#include "battle/BattleRes.h"
#include "framework/GameEntry.h"
#include "playerdata/online/OnlineParam.h"

namespace orvane {

class LoadingForm;

ORVANE_PROCEDURE(ProcedureLoad);

void ProcedureLoad::OnEnter() {
  ProcedureBase::OnEnter();
  Load();
}

Task<> ProcedureLoad::Load() {
  co_await BattleRes::PreLoad();
  co_await OnlineParam::Init();
  GameEntry::UI().OpenUIForm<LoadingForm>();
}

}  // namespace orvane

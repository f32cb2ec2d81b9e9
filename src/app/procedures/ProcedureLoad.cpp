#include "app/procedures/ProcedureLoad.h"

#include "app/Launch.h"
#include "battle/BattleRes.h"
#include "framework/GameEntry.h"
#include "playerdata/online/OnlineParam.h"

namespace orvane {

class LoadingForm;

namespace {

// The start screen loads and fades in over the loader's.
constexpr float kFormCoversScreenSeconds = 0.5f;

}  // namespace

ORVANE_PROCEDURE(ProcedureLoad);

void ProcedureLoad::OnEnter() {
  ProcedureBase::OnEnter();
  Load();
}

Task<> ProcedureLoad::Load() {
  co_await BattleRes::PreLoad();
  co_await OnlineParam::Init();
  GameEntry::UI().OpenUIForm<LoadingForm>();
  co_await RealSeconds(kFormCoversScreenSeconds);
  HideLoadingScreen();
}

}  // namespace orvane

/*
 * Runs one battle from entry to exit. OnEnter puts up a loading form, clears the winnings of the
 * previous level and starts LoadGame, which makes the pools, reads the map and shows the
 * controller, in that order. OnLeave takes things down again: tasks, controller, pools, queued
 * windows and then the open forms.
 */
#include "app/procedures/ProcedureGame.h"

#include "battle/BattlePools.h"
#include "battle/UserPropData.h"
#include "battle/controller/AbandonLevel.h"
#include "battle/controller/GameController.h"
#include "battle/controller/LevelParts.h"
#include "battle/track/MapDrawer.h"
#include "config/GlobalDataTable.h"
#include "config/map/LevelPointsData.h"
#include "framework/GameEntry.h"
#include "framework/entity/EntityComponent.h"
#include "framework/ui/UIComponent.h"
#include "host/content/Content.h"
#include "host/engine/Application.h"
#include "host/input/Input.h"
#include "playerdata/UserDataManager.h"

namespace orvane {

class BattleLoadingForm;

ORVANE_PROCEDURE(ProcedureGame);

void ProcedureGame::OnEnter() {
  ProcedureBase::OnEnter();
  GameEntry::UI().OpenUIForm<BattleLoadingForm>({}, UIGroup::TopMost);
  // Emptied before the level loads, because the lobby books whatever these two hold when it is
  // entered.
  UserPropData::Get().PassLevelAwards.Clear();
  UserPropData::Get().PiggyBankCoinCount = 0;
  LoadGame();
}

Task<> ProcedureGame::LoadGame() {
  using Data = UserDataManager::Data;
  // OnEnter does not await this task, so a pool, table, map or controller that fails is turned
  // here into an abandoned level.
  try {
    // The pools come before the controller, whose balls are spawned from them.
    co_await BattlePools::Create();
    const auto& levels = *GlobalDataTable::Tables()->TbLevelsData;
    const LevelsData& level = levels.Get(Data::UserCurLevel());
    const AssetRef<TextAsset> file = co_await Content::Load<TextAsset>(LevelParts::MapAddress(level));
    std::shared_ptr map = MapDrawer::Read(AsBytes(file->text));
    co_await GameEntry::Entity().ShowEntity<GameController>(BattleLevelData{&level, std::move(map)});
  } catch (const std::exception& error) {
    AbandonLevel(error.what());
  }
}

void ProcedureGame::OnUpdate(float, float) {
  GameController* controller = GameController::Ins();
  // A shortcut for development: the key sets off TurnBack while a level is being played. The null
  // check has to stand before State() is read.
  if (Application::IsDevelopment() && Input::WasKeyPressed("A") && controller &&
      IsPlaying(controller->State())) {
    controller->HandleVaryBall(VaryBallType::TurnBack, {0, -1, 0});
  }
}

void ProcedureGame::OnLeave(bool isShutdown) {
  ProcedureBase::OnLeave(isShutdown);
  // Ends a LoadGame still under way, which could otherwise show a controller after the pools have
  // been released.
  CancelTasks();
  if (isShutdown) return;
  // The balls go with their pools, so the level cannot outlast them.
  if (GameController* controller = GameController::Ins()) controller->DestroyGame();
  BattlePools::Release();
  // The queue first: closing a form that it opened would bring on the next.
  GameEntry::UI().ClearStackWindows();
  // Closing a form can bring up a reward that was waiting, so rewards are held back until the
  // forms are closed.
  UserDataManager::Award::HoldWaitingAwards(true);
  GameEntry::UI().CloseAllLoadedUIForms();
  UserDataManager::Award::HoldWaitingAwards(false);
}

}  // namespace orvane

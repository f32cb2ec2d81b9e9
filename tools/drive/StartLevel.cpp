/*
 * Takes a driver from any screen to a built level. StartLevel makes sure that the save is loaded,
 * sets the level and its guide's prop, then fires the procedure change and waits for the loading
 * form to close. A custom map needs a second build, because it reuses level data from the
 * controller that the first one made.
 */
#include "drive/StartLevel.h"

#include <cmath>

#include "battle/UserPropData.h"
#include "battle/controller/GameController.h"
#include "config/GlobalDataTable.h"
#include "framework/GameEntry.h"
#include "framework/entity/EntityComponent.h"
#include "framework/events/EventComponent.h"
#include "framework/events/GameEvents.h"
#include "framework/ui/UIComponent.h"
#include "playerdata/UserDataManager.h"

namespace orvane {

class BattleLoadingForm;
class ProcedureGame;

namespace {

void RunUntilBuilt(Driver& driver) {
  // Gives the loading form time to open; a wait begun before that would be over at once.
  driver.RunFrames(2);
  driver.RunUntil([] { return !GameEntry::UI().IsFormOpen<BattleLoadingForm>(); }, "the level to be built");
}

const DriveCommand kLevel("level", [](Driver& driver, DriveArguments& arguments) {
  const float level = arguments.Number();
  // Refuses -1 and 2.5, while 0 passes.
  if (level < 0 || level != std::trunc(level)) throw DriveError(fmt::format("there is no level {}", level));
  StartLevel(driver, static_cast<int>(level));
});

}  // namespace

void LoadSave(Driver& driver) {
  // Makes repeated calls cheap, so StartLevel can call this each time.
  if (GameEntry::IsInitialized() && UserDataManager::IsLoaded()) return;
  // The level editor is entered without a save.
  if (!Driver::FindComponent("EditorLevelForm")) driver.Run("until LoadingForm");
  const Task<> loading = UserDataManager::LoadPlayerData();
  driver.RunUntil([&loading] { return loading.IsDone(); }, "the save");
  driver.RunFrames(2);
  GameEntry::UI().CloseAllLoadedUIForms();
}

void StartLevel(Driver& driver, int level, std::shared_ptr<LevelPointsData> map) {
  LoadSave(driver);
  UserDataManager::Data::SetUserCurLevel(level);
  if (const PlayerGuide* guide =
          GlobalDataTable::Tables()->TbPlayerGuide->FindFirst(&PlayerGuide::LevelId, level)) {
    UserPropData& props = UserPropData::Get();
    // All three are assigned, so a guide also clears the props it does not give. Without a guide
    // they keep their values.
    props.IsUseBomb = guide->FreeOutGamePropType == PropType::Bomb;
    props.IsUseLineOfSight = guide->FreeOutGamePropType == PropType::LineOfSight;
    props.IsUseHourglass = guide->FreeOutGamePropType == PropType::HourGlass;
  }
  GameEntry::Event().Fire(ChangeProcedureEventArgs::Create(TypeName<ProcedureGame>()));
  RunUntilBuilt(driver);
  // A level whose map is missing is given up before there is a controller.
  if (!map || !GameController::Ins() || !GameController::Ins()->GetEmitter()) return;

  GameController::Ins()->DestroyGame();
  // Opened by hand because RunUntilBuilt waits for this form to close.
  GameEntry::UI().OpenUIForm<BattleLoadingForm>({}, UIGroup::TopMost);
  GameEntry::Entity().ShowEntity<GameController>(
      BattleLevelData{GameController::Ins()->levelsData, std::move(map)});
  RunUntilBuilt(driver);
}

}  // namespace orvane

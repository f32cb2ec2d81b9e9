/*
 * Small helpers that look up a level's guide, report its result, leave the battle and guard the
 * timing of banners and late callbacks.
 */
#include "battleui/LevelFlow.h"

#include "battle/controller/GameController.h"
#include "config/GlobalDataTable.h"
#include "framework/events/GameEvents.h"
#include "framework/ui/GuiForm.h"
#include "platform/analytics/KestoTools.h"
#include "playerdata/UserDataManager.h"

namespace orvane {

class ProcedureLobby;

const PlayerGuide* GuideOfLevel(int levelId) {
  return GlobalDataTable::Tables()->TbPlayerGuide->FindFirst(&PlayerGuide::LevelId, levelId);
}

void ReportStage(std::string_view result) {
  // The stored level is reported one higher, so 4 goes out as "5".
  KestoTools::Ins()->UMReport("stageresult", result,
                              std::to_string(UserDataManager::Data::UserCurLevel() + 1));
}

void ReturnToLobby() {
  // With no battle running, only the change of procedure is fired.
  if (GameController* controller = GameController::Ins()) controller->DestroyGame();
  GameEntry::Event().Fire(ChangeProcedureEventArgs::Create(TypeName<ProcedureLobby>()));
}

Routine CloseBannerSoon(GuiForm* banner) {
  constexpr float kShowSeconds = 1.5f;
  co_await Seconds(kShowSeconds);
  banner->Close();
}

Callback<> WhileOpen(GuiForm& form, std::function<void()> action) {
  // The serial number is copied now and compared when the answer arrives, so a form that was
  // closed and opened again in between does not run the old action.
  return {&form, [&form, opening = form.SerialId(), action = std::move(action)] {
            if (!form.IsClosing() && form.SerialId() == opening) action();
          }};
}

}  // namespace orvane

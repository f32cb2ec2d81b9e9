#pragma once

#include <fmt/core.h>

#include "battle/UserPropData.h"
#include "config/GlobalDataTable.h"
#include "framework/GameEntry.h"
#include "framework/events/GameEvents.h"
#include "framework/values/StringUtil.h"
#include "host/ui/Text.h"
#include "playerdata/records/LocalNewPlayerAwardData.h"
#include "playerdata/save/PlayerData.h"
#include "support/StartScreenTest.h"

namespace orvane {

class ProcedureLobby;

// A test of the real lobby. The player has had the starter pop-ups unless the test says otherwise.
class LobbyTest : public StartScreenTest {
 protected:
  using Data = UserDataManager::Data;
  using Forms = std::vector<std::string>;

  static const Tables& Config() { return *GlobalDataTable::Tables(); }
  static const GameNumericalData& Numbers() { return GlobalDataTable::Numbers(); }
  static bool IsOpen(std::string_view form) { return GameEntry::UI().IsFormOpen(form); }

  void Run(std::string_view script) { driver->Run(script); }
  bool Shows(std::string_view target) const { return driver->Find(target).IsActiveInHierarchy(); }
  std::string TextOf(std::string_view target) const { return driver->Find(target).Get<Text>()->GetText(); }

  // From the start screen, or afresh from the lobby as after a battle.
  void BeginEntry() {
    if (!UserDataManager::IsLoaded()) LoadSave();
    GameEntry::UI().CloseAllLoadedUIForms();
    UserDataManager::LocalData<LocalNewPlayerAwardData>().SetIsGetNewPlayerAward(true);
    GameEntry::Event().Fire(ChangeProcedureEventArgs::Create(TypeName<ProcedureLobby>()));
    Run("run 0.1\nuntil LobbyForm");
  }
  void AwaitUnmasked() {
    driver->RunUntil([this] { return !Shows("LobbyForm.panelMask"); }, "the lobby's mask to lift");
    Run("run 0.7");
  }
  // Gives the pop-ups that came, in their order.
  Forms Enter() {
    BeginEntry();
    AwaitUnmasked();
    return DismissPopUps();
  }

  std::string FrontForm() {
    const std::string line = driver->Run("forms");
    const size_t start = line.rfind(' ') + 1;
    return line.substr(start, line.size() - start - 1);
  }
  // Each showing counts, also when the next of the same form waits behind it.
  Forms DismissPopUps() {
    Forms forms;
    for (std::string form; (form = FrontForm()) != "LobbyForm" && forms.size() < 10; forms.push_back(form)) {
      Dismiss(form, form == "GetAwardForm" ? "getBtn" : "closeBtn");
      Run("run 0.7");
    }
    return forms;
  }

  void Tap(std::string_view target) { Run(fmt::format("tap {}\nrun 0.7", target)); }
  void DoubleTap(std::string_view target) {
    const Vec2 point = Driver::CenterOf(driver->Find(target));
    driver->Tap(point);
    driver->Tap(point);
    Run("run 0.7");
  }

  // Lets what flies land.
  void ExpectBarsToShowTheSave() {
    DismissPopUps();
    Run("run 3");
    EXPECT_EQ(TextOf("CoinBar.coinText"), std::to_string(Data::UserCoin()));
    EXPECT_THAT(
        TextOf("LevelKeyBtn.progressText"),
        testing::StartsWith(StringUtil::DigitToString(Data::GetPropCountByType(PropType::TreasureChestKey)) +
                            "<sprite=10>"));
  }
};

}  // namespace orvane

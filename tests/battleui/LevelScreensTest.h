#pragma once

#include "drive/StartLevel.h"
#include "framework/GameEntry.h"
#include "framework/ui/UIComponent.h"
#include "host/ui/Text.h"
#include "playerdata/UserDataManager.h"
#include "support/BattleTest.h"

namespace orvane {

// A level of the test's own, looked at and worked through its screens.
class LevelScreensTest : public BattleTest {
 protected:
  using Data = UserDataManager::Data;

  void SetUp() override { LoadSave(driver); }

  // For every prop, whichever level the test then plays.
  static void LockProps() { SetUnlockLevel(1000); }
  static void UnlockProps() { SetUnlockLevel(0); }
  static bool IsOpen(std::string_view form) { return GameEntry::UI().IsFormOpen(form); }

  bool IsShown(std::string_view target) const { return driver.Find(target).IsActiveInHierarchy(); }
  const std::string& TextOf(std::string_view target) const {
    return driver.Find(target).Get<Text>()->GetText();
  }
  // Also lets the form come to rest.
  void Await(std::string_view form) { driver.Run(fmt::format("until {}\nrun 0.6", form)); }
  // Twice in the same place, as fast as a finger can.
  void DoubleTap(std::string_view target);
  void Lose();

 private:
  static void SetUnlockLevel(int levelId);
};

}  // namespace orvane

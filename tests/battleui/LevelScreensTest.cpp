/*
 * Helpers that bring a level to a state by way of the prop table, taps and the controller.
 */
#include "battleui/LevelScreensTest.h"

#include "config/GlobalDataTable.h"

namespace orvane {

void LevelScreensTest::SetUnlockLevel(int levelId) {
  // Relies on ids that run from 0 without gaps.
  const auto& unlocks = *GlobalDataTable::Tables()->TbPropUnLock;
  for (int id = 0; id < unlocks.Count(); ++id)
    const_cast<PropUnLock&>(unlocks.Get(id)).UnLockLevelId = levelId;
}

void LevelScreensTest::DoubleTap(std::string_view target) {
  // Found once, because the first tap may move or close the target.
  const Vec2 place = Driver::CenterOf(driver.Find(target));
  driver.Tap(place);
  driver.Tap(place);
}

void LevelScreensTest::Lose() {
  RunUntilState(GameState::Normal);
  Controller().GameOver(GameOverType::BallOverPath);
  Await("ReviveForm");
}

}  // namespace orvane

/*
 * Plays random levels with random shots and props, checking the board after each frame and the
 * pools after each start. One seeded stream makes every choice, so a failing seed can be played
 * again. Rounds end in different ways: the level is decided, is restarted, or is replaced while
 * still running.
 */
#include "battle/emitter/Emitter.h"
#include "config/GlobalDataTable.h"
#include "drive/StartLevel.h"
#include "framework/GameEntry.h"
#include "framework/ui/UIComponent.h"
#include "host/scene/Scene.h"
#include "support/BattleTest.h"

namespace orvane {
namespace {

class RandomPlayTest : public BattleTest, public testing::WithParamInterface<int> {
 protected:
  void DoSomething() {
    GameController& controller = Controller();
    Emitter& emitter = *controller.GetEmitter();
    const std::vector<BallBase*> balls =
        controller.GetBoard().FindBalls([](const BallBase&) { return true; });
    if (balls.empty()) return;
    // The upper bound is exclusive, so the index stays valid; the check above keeps the range from
    // being empty.
    BallBase& ball = *balls[dice.Range(0, static_cast<int>(balls.size()))];
    // Of the 24 outcomes five use a prop or swap the balls, and the other 19 shoot close to the
    // chosen ball.
    switch (dice.Range(0, 24)) {
      case 0: return emitter.BombPre();
      case 1: return emitter.SetLaser();
      case 2: return void(controller.Meteorite());
      case 3: return controller.HandleVaryBall(VaryBallType{dice.Range(1, 5)}, ball.Node().Position());
      case 4: return emitter.ExchangeBall();
      default:
        return emitter.Shoot(ball.Node().Position() + Vec3(UnitVector(dice.Range(0.0f, 360.0f)) * 0.2f, 0));
    }
  }

  // Returns whether the level ended by itself.
  bool PlayFor(int frames) {
    // False means that the frames ran out or a fatal failure stopped the play.
    for (int frame = 0; frame < frames && !HasFatalFailure(); ++frame) {
      if (IsDecided(Controller().State())) return true;
      if (IsPlaying(Controller().State()) && dice.Range(0, 8) == 0) DoSomething();
      driver.RunFrames(1);
      CheckBoard();
    }
    return false;
  }

  void ExpectNothingLeftOver() {
    // Walks the whole scene, so objects kept for reuse are met as well; they may exist but must
    // not count as spawned.
    for (const BattleObject* object : Scene::Get().Root().GetAllInChildren<BattleObject>()) {
      EXPECT_FALSE(object->IsSpawned()) << object->Node().Name();
    }
    EXPECT_TRUE(Controller().Supply().AllBaseBallsDic().empty());
  }

  RandomStream dice{static_cast<uint64_t>(GetParam())};
};

TEST_P(RandomPlayTest, KeepsTheBoardSoundAndEnds) {
  LoadSave(driver);
  const Tables& tables = *GlobalDataTable::Tables();
  for (int round = 0; round < 4 && !HasFailure(); ++round) {
    const int id = dice.Range(0, tables.TbLevelsData->Count());
    if (tables.TbPlayerGuide->FindFirst(&PlayerGuide::LevelId, id) ||
        tables.TbAimGuide->FindFirst(&AimGuide::LevelId, id)) {
      // Gives the round back, so that levels with a guide do not use up the four.
      --round;
      continue;
    }
    SCOPED_TRACE(id);
    StartLevel(driver, id);
    ExpectNothingLeftOver();
    if (!PlayFor(dice.Range(0, 1200))) {
      // One undecided battle in three is left running, and the next StartLevel has to clear it
      // away.
      if (dice.Range(0, 3) == 0) continue;
      GameEntry::UI().ClearStackWindows();
      GameEntry::UI().CloseAllLoadedUIForms();
      Controller().ReStartGame();
      ExpectNothingLeftOver();
      EXPECT_TRUE(PlayFor(60 * 300));
    }
    // Lets the next start interrupt the end of this level at a varying moment.
    driver.RunFrames(dice.Range(0, 200));
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, testing::Range(0, 12));

}  // namespace
}  // namespace orvane

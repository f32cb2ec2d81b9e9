/*
 * Checks what scripts rely on in the driver: runs with equal seeds end in equal pictures, and a
 * command that cannot be carried out throws a DriveError that gives the reason. The cases run real
 * commands through Driver::Run and compare the picture or the message.
 */
#include <fmt/core.h>

#include "host/ui/Button.h"
#include "support/EngineTest.h"

namespace orvane {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DriverTest, TheSameSeedAndScriptGiveTheSameScreenshot) {
  // The two runs differ only in one extra Draw between the commands, so equal pictures show that
  // drawing does not disturb the game's state or its random numbers.
  const auto play = [](bool drawsOnTheWay) {
    Driver driver({.seed = 7});
    Template("Sparks", R"({"size": 1, "ScreenCanvas": {"order": 30000},
        "children": [{"Image": {"sprite": "Logo", "raycast": false}}],
        "Particles": {"sprites": ["FxStar"], "rate": 40, "loop": true, "speed": [50, 400]}})")
        .Instantiate();
    driver.Run("run 2");
    if (drawsOnTheWay) driver.GetEngine().Draw();
    driver.Run("monkey 5");
    return driver.GetEngine().Screenshot();
  };
  const Bitmap first = play(false);
  EXPECT_TRUE(first == play(true));
  // Counts the bytes that are neither 0 nor 255, because two blank pictures would also be equal.
  EXPECT_GT(std::ranges::count_if(first.rgba, [](uint8_t value) { return value % 255 != 0; }), 100000)
      << "blank";
}

TEST_F(EngineTest, AFailingCommandSaysWhy) {
  BuildUi(R"({"name": "Boom", "size": 100, "Button": {}}, {"name": "Away", "active": false})");
  Get<Button>("Boom").onClick.Add(Callback<>::Unowned([] { throw std::runtime_error("it broke"); }));
  const std::pair<const char*, const char*> cases[] = {
      {"fly", "no such command"},
      {"run soon", "no number"},
      {"tap 1 2 3", "too many"},
      {"tap NoForm.button", "no 'NoForm' is active"},
      {"tap Button.missing", "leads nowhere"},
      {"tap Test/Away", "hidden"},
      {"tap Boom", "it broke"},
      {"window sideways", "'sideways' is not minimised or restored"},
      {"focus maybe", "'maybe' is not on or off"},
      {"run -5", "-5 seconds cannot pass"},
      {"run 1e9", "1000000000 seconds cannot pass"},
      {"key NoSuchKey", "'NoSuchKey' is no key's name"},
  };
  // One driver serves all the cases, so a failed command must leave it fit for the next.
  for (const auto& [script, reason] : cases) {
    EXPECT_THAT([&] { driver.Run(script); }, ThrowsMessage<DriveError>(HasSubstr(reason))) << script;
  }
}

// Their screens read the running level, which a script may not have started.
TEST(DriverTest, AScreenOfALevelOpenedWithoutOneIsAnError) {
  for (const char* form : {"BattleForm", "LevelTargetForm", "PassForm", "ReviveForm"}) {
    // Tries each screen right after LoadingForm appears and again two seconds later, with a new
    // driver each time.
    for (const char* wait : {"", "run 2\n"}) {
      Driver driver({});
      driver.Run("until LoadingForm");
      EXPECT_THAT([&] { driver.Run(fmt::format("{}open {}", wait, form)); },
                  ThrowsMessage<DriveError>(HasSubstr("there is no level, so this screen cannot open")))
          << form << " " << wait;
    }
  }
}

}  // namespace
}  // namespace orvane

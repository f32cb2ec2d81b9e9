/*
 * Plays one level in a driver of its own and gathers the outcome, the time by Time::Now(), and the
 * counts of a watch that runs after every frame.
 */
#include "drive/bot/BotRun.h"

#include "battle/controller/GameController.h"
#include "drive/ChainWatch.h"
#include "drive/StartLevel.h"
#include "host/core/Time.h"

namespace orvane {

BotRun BotRun::Play(int level, uint64_t seed, Bot::Skill skill) {
  Driver driver({.seed = seed});
  StartLevel(driver, level);
  ChainWatch watch;
  driver.AfterEveryFrame([&watch] { watch.Observe(Time::DeltaTime()); });
  // Taken after StartLevel returns, so the seconds leave out whatever that call spends.
  const double start = Time::Now();
  if (!Bot(driver, skill).Play()) throw DriveError("it did not end");
  const bool isWon = GameController::Ins()->State() == GameState::Pass;
  return {isWon ? Outcome::Won : Outcome::Lost, static_cast<float>(Time::Now() - start), watch.Jumps(),
          watch.Overlaps()};
}

uint64_t BotRun::SeedOf(uint64_t seed, int level, int run) {
  return RandomStream(RandomStream(seed).Next() + (uint64_t(level) << 32) + run).Next();
}

}  // namespace orvane

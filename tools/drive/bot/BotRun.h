#pragma once

#include "drive/bot/Bot.h"

namespace orvane {

// One level played by the bot from its start, with every chain ball watched.
struct BotRun {
  // A run whose process dies stays stuck.
  enum class Outcome { Stuck, Lost, Won };

  // Throws DriveError when the level does not end.
  static BotRun Play(int level, uint64_t seed, Bot::Skill skill = Bot::Skill::Careful);
  // The driver's seed of one run of a level, in a series that starts from `seed`.
  static uint64_t SeedOf(uint64_t seed, int level, int run);

  Outcome outcome = Outcome::Stuck;
  float seconds = 0;
  int jumps = 0;     // Frames in which a chain ball jumped; see ChainWatch.
  int overlaps = 0;  // Frames in which two neighbours overlapped; see ChainWatch.
};

}  // namespace orvane

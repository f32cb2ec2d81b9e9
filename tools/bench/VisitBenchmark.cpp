/*
 * Plays a new game through its first battle and the lobby, and reports the slowest frame on the
 * way or the most memory the process ever held.
 */
#include <fmt/core.h>

#include <fstream>

#include "bench/Benchmark.h"
#include "drive/bot/CampaignPlayer.h"
#include "framework/GameEntry.h"

namespace orvane {
namespace {

// A new player's first level, then every page of the lobby.
void Visit(Driver& driver) {
  CampaignPlayer player(driver);
  player.PlayUntil([&player] { return player.Battles() > 0 && GameEntry::UI().IsFormOpen("LobbyForm"); });
  driver.Run("run 8\ntap 20 1000\nrun 5\ntap 20 1000\nrun 5");
  // Taps at x = 72, 216, 504, 648 and finally 360, staying 1.5 seconds on each page.
  for (const int tab : {0, 1, 3, 4, 2}) driver.Run(fmt::format("tap {} 1520\nrun 1.5", 72 + 144 * tab));
}

const Benchmark kWorstFrame("worst_frame_ms", [] {
  Driver driver({});
  driver.Run("until LoadingForm\nrun 0.5");
  // The result is dropped on purpose: taking it leaves the frames of the start out of the figure.
  driver.TakeLongestFrameSeconds();
  Visit(driver);
  return 1000 * driver.TakeLongestFrameSeconds();
});

const Benchmark kPeakMemory("peak_rss_mb", [] {
  Driver driver({});
  driver.Run("until LoadingForm\nrun 0.5");
  Visit(driver);
  std::ifstream status("/proc/self/status");
  std::string word;
  // The number after this word is the peak resident memory in kB; 204800 gives 200.
  while (status >> word && word != "VmHWM:") {
  }
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
});

}  // namespace
}  // namespace orvane

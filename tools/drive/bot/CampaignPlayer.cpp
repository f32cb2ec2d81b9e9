/*
 * Steps through the game's screens in a loop: it reads the name of the front form, hands the level
 * forms to the bot and answers the others with scripted taps, then lets 0.7 seconds pass before it
 * looks again. The count of steps starts over after each battle, so only a long stretch without
 * one counts as stuck.
 */
#include "drive/bot/CampaignPlayer.h"

#include <fmt/core.h>

#include <map>

#include "drive/bot/Bot.h"

namespace orvane {
namespace {

constexpr int kMostStepsBetweenBattles = 120;

// What to do on a form. Any other is dismissed by its close button.
const std::map<std::string, std::string> kAnswers = {
    {"LoadingForm", "tap LoadingForm.agreeBtn\ntap LoadingForm.startButton"},
    {"NewPlayerAwardForm", "tap NewPlayerAwardForm.getAwardBtn"},
    {"GetAwardForm", "tap GetAwardForm.getBtn"},
    // The first tap dismisses a reward that the lobby presents.
    {"LobbyForm", "tap 20 1000\ntap LobbyForm.startButton"},
    {"StartGameForm", "tap StartGameForm.startBtn"},
    {"BuyEnergyForm", "clock 1\ntap BuyEnergyForm.closeBtn"},
    {"PassForm", "tap PassForm.getBtn"},
    {"AllLevelCompleteForm", "tap AllLevelCompleteForm.leftBtn"},
    {"BattleLoadingForm", ""},
    {"LevelEndForm", ""},
    {"TipsForm", ""},
    {"TreasureChestForm", ""},
    {"forms:", ""},
};

std::string FrontForm(Driver& driver) {
  // The name is the last word of the reply, less its final character. A reply with no space makes
  // rfind return npos, which wraps to 0, so the whole word "forms:" comes back and finds its own
  // entry in kAnswers.
  const std::string line = driver.Run("forms");
  const size_t start = line.rfind(' ') + 1;
  return line.substr(start, line.size() - start - 1);
}

}  // namespace

void CampaignPlayer::PlayUntil(const std::function<bool()>& isDone) {
  for (int steps = 0; !isDone(); ++steps) {
    const std::string form = FrontForm(m_Driver);
    if (steps > kMostStepsBetweenBattles) throw DriveError("the player is stuck at " + form);
    if (form == "LevelTargetForm" || form == "PlayerGuideForm" || form == "BattleForm") {
      if (!Bot(m_Driver).Play()) throw DriveError("the level did not end");
      ++m_Battles;
      steps = 0;
    } else {
      Answer(form);
    }
    m_Driver.RunSeconds(0.7f);
  }
}

void CampaignPlayer::Answer(const std::string& form) {
  const auto answer = kAnswers.find(form);
  m_Driver.Run(answer != kAnswers.end() ? answer->second : fmt::format("tap {}.closeBtn", form));
}

}  // namespace orvane

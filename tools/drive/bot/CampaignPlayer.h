#pragma once

#include "drive/Driver.h"

namespace orvane {

// A player who never pays and watches no advert. It goes from screen to screen by tapping, lets the bot play
// the levels, retries those it loses, and waits for energy.
class CampaignPlayer {
 public:
  explicit CampaignPlayer(Driver& driver) : m_Driver(driver) {}

  // Throws DriveError when a screen does not let it on.
  void PlayUntil(const std::function<bool()>& isDone);
  int Battles() const { return m_Battles; }

 private:
  void Answer(const std::string& form);

  Driver& m_Driver;
  int m_Battles = 0;
};

}  // namespace orvane

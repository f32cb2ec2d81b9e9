#pragma once

#include "drive/Driver.h"

namespace orvane {

// Plays the running level through pointer input alone, at a human's pace and with a human's aim. It follows
// the tutorials, and uses no prop that they do not ask for.
class Bot {
 public:
  enum class Skill { Careful, Random };

  explicit Bot(Driver& driver, Skill skill = Skill::Careful) : m_Driver(driver), m_Skill(skill) {}

  // Returns true when the result banner shows, false when the time is up first.
  bool Play(float limitSeconds = 600);
  // Thinks, then makes one move.
  void TakeTurn();
  // Taps the button of a page or a hint, or else where the mask has its hole. False when none shows.
  bool FollowTutorial();

 private:
  void Aim();
  void ShootAlong(Vec2 direction);
  void TapField(Vec3 point);
  bool Think(float shortest, float longest);

  Driver& m_Driver;
  Skill m_Skill;
  int m_TurnsWaited = 0;
};

}  // namespace orvane

#pragma once

#include <gmock/gmock.h>

#include "battle/controller/GameController.h"
#include "drive/CustomLevel.h"

namespace orvane {

// A test that plays a level of its own in the whole game.
//
// Chains are written front first, a letter a ball: R G B Y are colours and r g b y their diamonds; F is a
// flying red, V changes colour, " is grass, ~ sand and # a stone.
class BattleTest : public testing::Test {
 protected:
  // Starts `level` with this chain and these emitter balls, and runs until the player may shoot.
  void Start(std::string_view chain, std::string_view shots);
  void RunUntilState(GameState state);

  // Shoots just ahead of or just behind the centre of a ball, counted from the front.
  void ShootAhead(int index) { ShootAt(index, 0.14f); }
  void ShootBehind(int index) { ShootAt(index, -0.14f); }
  void ShootAway();

  static GameController& Controller() { return *GameController::Ins(); }
  static BallBase& Ball(int index);
  static std::string Chain();
  // Fails the test unless the chains are in order and the board's counts are those of the balls in play.
  static void CheckBoard();

  Driver driver{{}};
  CustomLevel level;

 private:
  void ShootAt(int index, float offset);
};

}  // namespace orvane

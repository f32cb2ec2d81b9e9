/*
 * Carries a level's result to its end form; a win leaves GameOverType defaulted.
 */
#pragma once

#include "framework/values/GameOverType.h"

namespace orvane {

struct LevelEndFormArgs {
  bool IsPass = false;
  orvane::GameOverType GameOverType{};
};

}  // namespace orvane

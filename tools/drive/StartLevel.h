#pragma once

#include <memory>

#include "drive/Driver.h"

namespace orvane {

struct LevelPointsData;

// Runs to the start screen and loads the save, for tools and tests that skip the screens before a level.
void LoadSave(Driver& driver);

// Makes `level` the player's current one and starts it, with the prop that its tutorial gives. Returns once
// it is built, before the balls roll in. A map replaces the level's own.
void StartLevel(Driver& driver, int level, std::shared_ptr<LevelPointsData> map = nullptr);

}  // namespace orvane

#pragma once

// The upgrade levels of the vary-ball effects.
namespace orvane {

struct VaryBallLevelDataBase {
  int Level = 0;
  float Value = 0;  // Seconds that the effect lasts, or the bomb's radius.
  int Cost = 0;     // Coins for the upgrade to the next level.

  static void DescribeFields(auto&& field) {
    field("Level", &VaryBallLevelDataBase::Level);
    field("Value", &VaryBallLevelDataBase::Value);
    field("Cost", &VaryBallLevelDataBase::Cost);
  }
};

// The row at position L of an effect's table is its level L.
struct VaryBallLevelRow {
  int Id = 0;
  VaryBallLevelDataBase LevelData;

  static void DescribeFields(auto&& field) {
    field("id", &VaryBallLevelRow::Id);
    field("levelData", &VaryBallLevelRow::LevelData);
  }
};

using SlowDownLevelData = VaryBallLevelRow;
using TurnBackLevelData = VaryBallLevelRow;
using PauseLevelData = VaryBallLevelRow;
using BombLevelData = VaryBallLevelRow;

}  // namespace orvane

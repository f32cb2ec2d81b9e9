#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/Enums.h"

// What a level is made of. Like every row and record, each struct names its JSON keys once, in
// DescribeFields; reading (TableReader.h) and the text form (TableText.h) follow from that.
namespace orvane {

// One goal of a ClearSpecificFixed level.
struct ClearType {
  orvane::BallType BallType{};
  int Amount = 0;

  static void DescribeFields(auto&& field) {
    field("BallType", &ClearType::BallType);
    field("Amount", &ClearType::Amount);
  }
};

// Ids run 0, 1, 2... in file order.
struct LevelsData {
  int Id = 0;
  orvane::LevelType LevelType{};
  DifficultyLevel LevelDifficulty{};
  std::string LevelStyle;  // The look; asset names are built from it.
  int LevelBackgroudId = 0;
  int MapName = 0;              // The map is the asset "LevelPointData_<MapName>".
  std::vector<int> PathBallId;  // One make-up for each track of the map.
  bool StartBallsIsLoop = false;
  bool EndBallsIsLoop = false;
  int InitialBallAmount = 0;
  std::vector<ClearType> ClearBalls;
  std::optional<float> PersistTime;  // Seconds to survive on a TimePersist level.
  std::optional<int> Steps;          // Shots allowed on the other kinds.
  float ForwardSpeed = 0;

  static void DescribeFields(auto&& field) {
    field("id", &LevelsData::Id);
    field("level_type", &LevelsData::LevelType);
    field("level_difficulty", &LevelsData::LevelDifficulty);
    field("LevelStyle", &LevelsData::LevelStyle);
    field("level_backgroud_Id", &LevelsData::LevelBackgroudId);
    field("map_name", &LevelsData::MapName);
    field("path_Ball_id", &LevelsData::PathBallId);
    field("start_balls_is_loop", &LevelsData::StartBallsIsLoop);
    field("end_balls_is_loop", &LevelsData::EndBallsIsLoop);
    field("initial_ball_amount", &LevelsData::InitialBallAmount);
    field("clear_balls", &LevelsData::ClearBalls);
    field("persistTime", &LevelsData::PersistTime);
    field("steps", &LevelsData::Steps);
    field("forward_speed", &LevelsData::ForwardSpeed);
  }
};

// A ball type of a track and its single balls per refill. Plain colours also join the track's colour pool.
struct PathBallBase {
  orvane::BallType BallType{};
  int Amount = 0;

  static void DescribeFields(auto&& field) {
    field("BallType", &PathBallBase::BallType);
    field("Amount", &PathBallBase::Amount);
  }
};

// `Amount` runs of `Style` balls of one colour.
struct PathSeriesBase {
  int Style = 0;
  int Amount = 0;

  static void DescribeFields(auto&& field) {
    field("Style", &PathSeriesBase::Style);
    field("Amount", &PathSeriesBase::Amount);
  }
};

// `Amount` groups of `Style` nested colour layers.
struct PathComboBase {
  int Style = 0;
  int Amount = 0;

  static void DescribeFields(auto&& field) {
    field("Style", &PathComboBase::Style);
    field("Amount", &PathComboBase::Amount);
  }
};

struct ObstacleBase {
  BallObstacle Type{};
  int Amount = 0;

  static void DescribeFields(auto&& field) {
    field("Type", &ObstacleBase::Type);
    field("Amount", &ObstacleBase::Amount);
  }
};

// What one refill of a track's feed queue holds. Ids equal the rows' positions.
struct PathBallData {
  int Id = 0;
  std::vector<PathBallBase> PathBallInfo;
  std::vector<PathSeriesBase> PathBallSeries;
  std::vector<PathComboBase> PathBallCombo;
  std::vector<ObstacleBase> PathBallObstacle;
  std::vector<BallType> StartFixedBalls;
  std::vector<BallType> CenterFixedBalls;
  std::vector<BallType> EndFixedBalls;
  std::vector<BallType> FixedEmitterBall;  // Loaded into the emitter before it draws at random.

  static void DescribeFields(auto&& field) {
    field("id", &PathBallData::Id);
    field("path_ball_info", &PathBallData::PathBallInfo);
    field("path_ball_series", &PathBallData::PathBallSeries);
    field("path_ball_combo", &PathBallData::PathBallCombo);
    field("path_ball_obstacle", &PathBallData::PathBallObstacle);
    field("start_fixed_balls", &PathBallData::StartFixedBalls);
    field("center_fixed_balls", &PathBallData::CenterFixedBalls);
    field("end_fixed_balls", &PathBallData::EndFixedBalls);
    field("fixed_emitter_ball", &PathBallData::FixedEmitterBall);
  }
};

}  // namespace orvane

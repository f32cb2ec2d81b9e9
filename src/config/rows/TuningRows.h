#pragma once

#include <cstdint>
#include <vector>

#include "config/Enums.h"

// The tuning numbers. Speeds are world units a second, negative towards a track's entrance; times are
// seconds.
namespace orvane {

struct Hourglass {
  float Pos = 0;  // Fraction of the path's length at which it stands.
  float Speed = 0;
  float TriggerTime = 0;

  static void DescribeFields(auto&& field) {
    field("Pos", &Hourglass::Pos);
    field("Speed", &Hourglass::Speed);
    field("TriggerTime", &Hourglass::TriggerTime);
  }
};

struct Ice {
  float Speed = 0;
  float TriggerTime = 0;

  static void DescribeFields(auto&& field) {
    field("Speed", &Ice::Speed);
    field("TriggerTime", &Ice::TriggerTime);
  }
};

// An amount of a prop or currency; in `PropCost`, a prop's price in coins.
struct SignData {
  PropType Type{};
  int Amount = 0;

  static void DescribeFields(auto&& field) {
    field("Type", &SignData::Type);
    field("Amount", &SignData::Amount);
  }
};

struct PrizeDrawData {
  PropType Type{};
  int Amount = 0;
  int Weight = 0;  // Relative chance of the slot.

  static void DescribeFields(auto&& field) {
    field("Type", &PrizeDrawData::Type);
    field("Amount", &PrizeDrawData::Amount);
    field("Weight", &PrizeDrawData::Weight);
  }
};

struct LevelAwardBaseData {
  PropType Type{};
  int BaseAmount = 0;
  int Weight = 0;  // Added for each difficulty step above Normal.

  static void DescribeFields(auto&& field) {
    field("Type", &LevelAwardBaseData::Type);
    field("BaseAmount", &LevelAwardBaseData::BaseAmount);
    field("Weight", &LevelAwardBaseData::Weight);
  }
};

struct GameNumericalData {
  float BombRange = 0;
  Hourglass HourglassData;
  float EmitterMoveSpeed = 0;   // World units a frame.
  float SpriteShapeHeight = 0;  // Width of a track's strip.
  std::int64_t UserInitCoinAmount = 0;
  float StoneForwardSpeed = 0;
  Ice IceData;
  std::vector<SignData> LobbySignData;  // One entry a day.
  int EnergyMax = 0;
  int UserInitEnergyAmount = 0;
  int EnergyRestoreTime = 0;                      // Minutes for one unit.
  std::vector<PrizeDrawData> LobbyPrizeDrawData;  // One entry a slot.
  int PrizeDrawFreeTime = 0;                      // Free draws a day.
  int PrizeDrawCost = 0;
  int CollectTaskUpdateTime = 0;  // Hours.
  float VaryBallSlownDownSpeed = 0;
  float VaryBallBackSpeed = 0;
  std::vector<float> VariableBallChangeTime;  // Shortest and longest wait.
  float ClearBackSpeed = 0;
  float ShootSpeed = 0;
  int FinalDecelerationDistance = 0;  // Ball radii from the track's end.
  float FinalDecelerationSpeed = 0;
  float InsertForwardSpeed = 0;  // Must exceed every level's ForwardSpeed.
  float InitialBallEnterSpeed = 0;
  float ReviveBackSpeed = 0;
  float VaryDisappearTime = 0;
  int LessAccelerateAmount = 0;  // A loading track with fewer balls speeds up.
  std::vector<SignData> Sign7Award;
  int BuyEnergyAmount = 0;
  int BuyEnergyCostCoin = 0;
  int LevelKeyUpdateTime = 0;  // Hours.
  std::vector<LevelAwardBaseData> PassLevelBaseAward;
  std::vector<SignData> PropCost;
  int ReviveCost = 0;

  static void DescribeFields(auto&& field) {
    field("bomb_range", &GameNumericalData::BombRange);
    field("hourglass_data", &GameNumericalData::HourglassData);
    field("emitter_move_speed", &GameNumericalData::EmitterMoveSpeed);
    field("sprite_shape_height", &GameNumericalData::SpriteShapeHeight);
    field("user_init_coin_amount", &GameNumericalData::UserInitCoinAmount);
    field("stone_forward_speed", &GameNumericalData::StoneForwardSpeed);
    field("ice_data", &GameNumericalData::IceData);
    field("lobby_sign_data", &GameNumericalData::LobbySignData);
    field("energy_max", &GameNumericalData::EnergyMax);
    field("user_init_energy_amount", &GameNumericalData::UserInitEnergyAmount);
    field("energy_restore_time", &GameNumericalData::EnergyRestoreTime);
    field("lobby_prizeDraw_Data", &GameNumericalData::LobbyPrizeDrawData);
    field("prize_draw_free_time", &GameNumericalData::PrizeDrawFreeTime);
    field("prize_draw_cost", &GameNumericalData::PrizeDrawCost);
    field("collect_task_update_time", &GameNumericalData::CollectTaskUpdateTime);
    field("VaryBallSlownDownSpeed", &GameNumericalData::VaryBallSlownDownSpeed);
    field("VaryBallBackSpeed", &GameNumericalData::VaryBallBackSpeed);
    field("VariableBallChangeTime", &GameNumericalData::VariableBallChangeTime);
    field("clear_back_speed", &GameNumericalData::ClearBackSpeed);
    field("shoot_speed", &GameNumericalData::ShootSpeed);
    field("final_deceleration_distance", &GameNumericalData::FinalDecelerationDistance);
    field("final_deceleration_speed", &GameNumericalData::FinalDecelerationSpeed);
    field("insert_forward_speed", &GameNumericalData::InsertForwardSpeed);
    field("initial_ball_enter_speed", &GameNumericalData::InitialBallEnterSpeed);
    field("revive_back_speed", &GameNumericalData::ReviveBackSpeed);
    field("vary_disappear_time", &GameNumericalData::VaryDisappearTime);
    field("LessAccelerate_Amount", &GameNumericalData::LessAccelerateAmount);
    field("sign_7_award", &GameNumericalData::Sign7Award);
    field("buy_energy_amount", &GameNumericalData::BuyEnergyAmount);
    field("buy_energy_cost_coin", &GameNumericalData::BuyEnergyCostCoin);
    field("level_key_update_time", &GameNumericalData::LevelKeyUpdateTime);
    field("pass_level_base_award", &GameNumericalData::PassLevelBaseAward);
    field("PropCost", &GameNumericalData::PropCost);
    field("revive_Cost", &GameNumericalData::ReviveCost);
  }
};

// The chance of a vary ball at each attempt is the factor of the level's type times that of its difficulty.
struct GameVaryBallData {
  float ClearSpecificFixed = 0;
  float ClearAllFixed = 0;
  float TimePersist = 0;
  float Normal = 0;
  float Difficult = 0;
  float SuperDifficult = 0;
  float WaitTime = 0;  // Between two attempts.
  int SlowDownWeight = 0;
  int PauseWeight = 0;
  int BackWeight = 0;
  int BombWeight = 0;

  static void DescribeFields(auto&& field) {
    field("ClearSpecificFixed", &GameVaryBallData::ClearSpecificFixed);
    field("ClearAllFixed", &GameVaryBallData::ClearAllFixed);
    field("TimePersist", &GameVaryBallData::TimePersist);
    field("Normal", &GameVaryBallData::Normal);
    field("Difficult", &GameVaryBallData::Difficult);
    field("SuperDifficult", &GameVaryBallData::SuperDifficult);
    field("wait_time", &GameVaryBallData::WaitTime);
    field("slow_down_weight", &GameVaryBallData::SlowDownWeight);
    field("pause_weight", &GameVaryBallData::PauseWeight);
    field("back_weight", &GameVaryBallData::BackWeight);
    field("bomb_weight", &GameVaryBallData::BombWeight);
  }
};

struct MeteoriteData {
  float Speed = 0;
  int MaxAmount = 0;  // Meteorites for one use of the prop.

  static void DescribeFields(auto&& field) {
    field("speed", &MeteoriteData::Speed);
    field("MaxAmount", &MeteoriteData::MaxAmount);
  }
};

}  // namespace orvane

/*
 * Describes the player's save: progress, coins and battle props in one part, name and real-name
 * flag in another, with the time of the last stamped write around them. Each struct lists its own
 * fields for the codec, so a new member has to be added to its DescribeFields as well.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "config/StoredNames.h"

namespace orvane {

struct PlayerGameData {
  int UserCurLevel = 0;  // The key of the current row of TbLevelsData; screens show it + 1.
  // Wider than the prop counts, so coins are handled apart from them and have no place in
  // PropCount.
  std::int64_t CoinCount = 0;
  int IcePropCount = 0;
  int MeteoritePropCount = 0;
  int LaserPropCount = 0;
  int LineOfSightPropCount = 0;
  int HourGlassPropCount = 0;
  int BombPropCount = 0;

  // Null for anything but the six battle props.
  int* PropCount(PropType type) {
    // The pointer goes to the live field, so one lookup serves reading, setting and granting; it
    // is valid only as long as this object.
    switch (type) {
      case PropType::Ice: return &IcePropCount;
      case PropType::Meteorite: return &MeteoritePropCount;
      case PropType::Laser: return &LaserPropCount;
      case PropType::LineOfSight: return &LineOfSightPropCount;
      case PropType::HourGlass: return &HourGlassPropCount;
      case PropType::Bomb: return &BombPropCount;
      // Coins, energy, chest keys and unlimited energy end up here too; callers must handle those
      // before asking, and check for null.
      default: return nullptr;
    }
  }

  static constexpr StoredName kStoredName = GameClass("Orvane.Runtime.PlayerGameData");
  static void DescribeFields(auto&& field) {
    field("UserCurLevel", &PlayerGameData::UserCurLevel);
    field("CoinCount", &PlayerGameData::CoinCount);
    field("IcePropCount", &PlayerGameData::IcePropCount);
    field("MeteoritePropCount", &PlayerGameData::MeteoritePropCount);
    field("LaserPropCount", &PlayerGameData::LaserPropCount);
    field("LineOfSightPropCount", &PlayerGameData::LineOfSightPropCount);
    field("HourGlassPropCount", &PlayerGameData::HourGlassPropCount);
    field("BombPropCount", &PlayerGameData::BombPropCount);
  }
};

struct PlayerUserData {
  std::string Name;
  bool IsRealName = false;

  static constexpr StoredName kStoredName = GameClass("Orvane.Runtime.PlayerUserData");
  static void DescribeFields(auto&& field) {
    field("Name", &PlayerUserData::Name);
    field("IsRealName", &PlayerUserData::IsRealName);
  }
};

// The player's save. UserDataManager owns the live one.
struct PlayerData {
  std::optional<std::string> UpdateTime;  // Of the last stamped write; absent or empty if there was none.
  PlayerGameData GameData;
  PlayerUserData UserData;

  // An absent time and an empty one both mean that no stamped write has happened.
  bool IsStamped() const { return UpdateTime && !UpdateTime->empty(); }

  static constexpr StoredName kStoredName = GameClass("Orvane.Runtime.PlayerData");
  static void DescribeFields(auto&& field) {
    field("UpdateTime", &PlayerData::UpdateTime);
    field("GameData", &PlayerData::GameData);
    field("UserData", &PlayerData::UserData);
  }
};

}  // namespace orvane

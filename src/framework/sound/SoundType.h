#pragma once

#include <string>

namespace orvane {

enum class SoundType {
  None,
  LobbyMusic,
  Shoot_ball,
  Dis_ball,
  Collide_ball,
  Switch_ball,
  Collect_ball,
  Appear_ball,
  Bomb_bang,
  Item_freeze,
  Appear_mutant,
  Alert,
  Combo_1,
  Combo_2,
  Combo_3,
  Success,
  Resurrection,
  Button,
  Item_Laser,
  Item_Meteorite,
  Level_goal,
  Dis_SpecialBall,
  Dis_grass,
  Dis_sand,
  Lucky_draw,
  Congratulate,
};
constexpr SoundType kLastSoundType = SoundType::Congratulate;

namespace SoundTypeUtil {

// The address of the kind's sound asset.
inline std::string ToStr(SoundType type) { return "sound_" + std::to_string(static_cast<int>(type)); }

}  // namespace SoundTypeUtil
}  // namespace orvane

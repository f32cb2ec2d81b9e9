/*
 * Maps enum values to display names and to sprite addresses, which are loaded through the resource
 * component. Most addresses are a prefix followed by the enum's number, so the numbering of
 * `PropType` and `DifficultyLevel` has to agree with the asset names.
 */
#include "framework/resource/EnumToResUtil.h"

#include "framework/GameEntry.h"

namespace orvane::EnumToResUtil {
namespace {

Task<AssetRef<Sprite>> Load(std::string address) {
  return GameEntry::Resource().LoadAsset<Sprite>(std::move(address));
}

// A `kind` whose value is 3 with the prefix "Icon_" loads "Icon_3".
Task<AssetRef<Sprite>> Load(std::string_view prefix, auto kind) {
  return Load(fmt::format("{}{}", prefix, static_cast<int>(kind)));
}

}  // namespace

std::string_view GetPropName(PropType type) {
  switch (type) {
    case PropType::Coin: return "金币";
    case PropType::Energy: return "体力";
    case PropType::Ice: return "冰冻";
    case PropType::Meteorite: return "陨石";
    case PropType::Laser: return "激光";
    case PropType::LineOfSight: return "瞄准线";
    case PropType::HourGlass: return "沙漏";
    case PropType::Bomb: return "炸弹";
    case PropType::UnLimitEnergy: return "无限能量";
    // A type without a name gives an empty view, not an error. The others view literals, so the
    // caller may keep them.
    default: return {};
  }
}

Task<AssetRef<Sprite>> GetPropIcon(PropType type) { return Load("Icon_", type); }
Task<AssetRef<Sprite>> GetNormalEnergyIcon() { return Load("Icon_2"); }
Task<AssetRef<Sprite>> GetUnLimitEnergyIcon() { return Load("Icon_2_1"); }
Task<AssetRef<Sprite>> GetMaxEnergyIcon() { return Load("Icon_2_2"); }
Task<AssetRef<Sprite>> GetStartGameBgSprite(DifficultyLevel level) { return Load("StartGameBg_", level); }
Task<AssetRef<Sprite>> GetStartGameDifficultyIconSprite(DifficultyLevel level) {
  return Load("DifficultyIcon_", level);
}
Task<AssetRef<Sprite>> GetStartGameTargetBgSprite(DifficultyLevel level) {
  return Load("TargetPlateBg_", level);
}
Task<AssetRef<Sprite>> GetStartGameTargetIconSprite(DifficultyLevel level) {
  // No underscore in this prefix: the value 1 gives "StartGameTitle1".
  return Load("StartGameTitle", level);
}

}  // namespace orvane::EnumToResUtil

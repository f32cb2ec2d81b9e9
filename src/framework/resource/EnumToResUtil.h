#pragma once

#include "config/Enums.h"
#include "host/draw/Sprite.h"

// The names and sprites that stand for props, energy and difficulty. A sprite that is missing loads as null.
namespace orvane::EnumToResUtil {

std::string_view GetPropName(PropType type);

Task<AssetRef<Sprite>> GetPropIcon(PropType type);
Task<AssetRef<Sprite>> GetNormalEnergyIcon();
Task<AssetRef<Sprite>> GetUnLimitEnergyIcon();
Task<AssetRef<Sprite>> GetMaxEnergyIcon();
Task<AssetRef<Sprite>> GetStartGameBgSprite(DifficultyLevel level);
Task<AssetRef<Sprite>> GetStartGameDifficultyIconSprite(DifficultyLevel level);
Task<AssetRef<Sprite>> GetStartGameTargetBgSprite(DifficultyLevel level);
Task<AssetRef<Sprite>> GetStartGameTargetIconSprite(DifficultyLevel level);

}  // namespace orvane::EnumToResUtil

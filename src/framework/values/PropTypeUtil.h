/*
 * Splits prop types three ways: coins, the two energy values, and as props whatever is neither,
 * `None`-like values included.
 */
#pragma once

#include "config/Enums.h"

namespace orvane::PropTypeUtil {

constexpr bool IsCoin(PropType type) { return type == PropType::Coin; }
constexpr bool IsEnergy(PropType type) { return type == PropType::Energy || type == PropType::UnLimitEnergy; }
constexpr bool isProp(PropType type) { return !IsCoin(type) && !IsEnergy(type); }

}  // namespace orvane::PropTypeUtil

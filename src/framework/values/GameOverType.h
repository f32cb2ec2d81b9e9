#pragma once

#include <string_view>

namespace orvane {

// Why a level was lost.
enum class GameOverType { None, BallOverPath, StepOver };

namespace GameOverTypeExtension {

constexpr std::string_view ToStr(GameOverType type) {
  switch (type) {
    case GameOverType::BallOverPath: return "弹球堆积到终点了";
    case GameOverType::StepOver: return "步数用尽";
    default: return "None";
  }
}

}  // namespace GameOverTypeExtension
}  // namespace orvane

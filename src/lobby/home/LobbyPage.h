#pragma once

namespace orvane {

// The lobby's pages, from left to right.
namespace LobbyPage {

inline constexpr int kSign = 0;
inline constexpr int kPrizeDraw = 1;
inline constexpr int kHome = 2;
inline constexpr int kLevelUp = 3;
inline constexpr int kShop = 4;
inline constexpr int kCount = 5;

}  // namespace LobbyPage

}  // namespace orvane

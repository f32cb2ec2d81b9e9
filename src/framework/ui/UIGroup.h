#pragma once

#include <string_view>

// The names of the form groups, from the back to the front.
namespace orvane::UIGroup {

inline constexpr std::string_view Background = "BackGround";
inline constexpr std::string_view Base = "Base";
inline constexpr std::string_view Main = "Main";
inline constexpr std::string_view PopUp = "PopUp";
inline constexpr std::string_view TopMost = "TopMost";

}  // namespace orvane::UIGroup

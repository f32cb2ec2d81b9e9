#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Declares a 32-bit enumeration whose members are known by name at run time, and which fmt can print.
// Values are decimal literals or left out.
#define ORVANE_ENUM(Name, ...)                                              \
  enum class Name : std::int32_t { __VA_ARGS__ };                           \
  constexpr std::string_view EnumDeclaration(Name) { return #__VA_ARGS__; } \
  static_assert(true)

namespace orvane {

template <class E>
concept NamedEnum = requires(E value) { EnumDeclaration(value); };

struct EnumMember {
  std::string_view name;
  std::int32_t value;
};

std::vector<EnumMember> ParseEnumMembers(std::string_view declaration);

// The members in declaration order.
template <NamedEnum E>
const std::vector<EnumMember>& EnumMembers() {
  static const std::vector<EnumMember> members = ParseEnumMembers(EnumDeclaration(E{}));
  return members;
}

// The member's name, or the number when the value names no member.
template <NamedEnum E>
std::string EnumName(E value) {
  const auto number = static_cast<std::int32_t>(value);
  for (const EnumMember& member : EnumMembers<E>()) {
    if (member.value == number) return std::string(member.name);
  }
  return std::to_string(number);
}

}  // namespace orvane

template <orvane::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<fmt::string_view> {
  auto format(E value, auto& context) const {
    return fmt::formatter<fmt::string_view>::format(orvane::EnumName(value), context);
  }
};

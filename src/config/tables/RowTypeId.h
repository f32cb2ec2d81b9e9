#pragma once

#include <cstdint>

#include "host/core/TypeName.h"

namespace orvane {

// A constant for each row class, the same in every build: the FNV-1a hash of its name.
template <class Row>
constexpr std::int32_t GetTypeId() {
  std::uint32_t hash = 2166136261U;
  for (const char letter : TypeName<Row>()) hash = (hash ^ static_cast<std::uint8_t>(letter)) * 16777619U;
  return static_cast<std::int32_t>(hash);
}

}  // namespace orvane

#pragma once

#include "config/Enums.h"
#include "host/streams/StoredName.h"

// The names that saves and level maps carry. Files in the field depend on them.
namespace orvane {

constexpr StoredName GameClass(std::string_view fullName) {
  return {fullName, "HotFix, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"};
}

constexpr StoredName StoredNameOf(EmitterType) { return GameClass("Orvane.Runtime.EmitterType"); }
constexpr StoredName StoredNameOf(VaryBallType) { return GameClass("Orvane.Runtime.VaryBallType"); }

}  // namespace orvane

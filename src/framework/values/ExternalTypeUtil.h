#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "config/rows/SchemaRecords.h"

// The tables' vectors as the engine's.
namespace orvane::ExternalTypeUtil {

inline glm::vec2 NewVector2(const vector2& v) { return {v.X, v.Y}; }
inline glm::vec3 NewVector3(const vector3& v) { return {v.X, v.Y, v.Z}; }
inline glm::vec4 NewVector4(const vector4& v) { return {v.X, v.Y, v.Z, v.W}; }
// Undoes the `multiplier` that the table's values were written with.
inline glm::vec2 ToVector2(const vector2& v, int multiplier) {
  return NewVector2(v) / static_cast<float>(multiplier);
}

}  // namespace orvane::ExternalTypeUtil

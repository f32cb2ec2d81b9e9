#pragma once

#include <array>
#include <vector>

#include "host/core/Math.h"

namespace orvane {

// An open curve through waypoints. A native position counts waypoints: 2.5 lies between the third and the
// fourth. Positions and distances beyond either end are clamped to it.
class SmoothPath {
 public:
  SmoothPath() = default;
  // `resolution` is the number of samples per span in the distance table.
  SmoothPath(std::vector<Vec3> waypoints, int resolution);

  float Length() const { return m_Distances.back(); }
  float MaxNativePosition() const { return std::max(static_cast<float>(m_Waypoints.size()) - 1, 0.0f); }
  float Standardize(float native) const { return native > 0 ? std::min(native, MaxNativePosition()) : 0; }
  float ToNative(float distance) const;

  Vec3 PositionAt(float native) const;
  // The derivative; not of unit length.
  Vec3 TangentAt(float native) const;

 private:
  struct SpanPoint {
    std::array<Vec3, 4> controls;
    float t = 0;
  };

  SpanPoint Locate(float native) const;

  std::vector<Vec3> m_Waypoints;
  std::vector<Vec3> m_Directions;
  std::vector<float> m_Distances{0};
  int m_Resolution = 1;
};

}  // namespace orvane

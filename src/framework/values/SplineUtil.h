#pragma once

#include "config/map/LevelPointsData.h"
#include "host/draw/SplineStrip.h"

namespace orvane::SplineUtil {

// A drawn strip's control point as a level map's.
inline SplinePoint ToSplinePoint(const StripPoint& point) {
  return {.position = SplinePoint::Vector3::From(point.position),
          .leftTangent = SplinePoint::Vector3::From(point.leftTangent),
          .rightTangent = SplinePoint::Vector3::From(point.rightTangent),
          .height = point.height};
}

// The reverse. A vector that the map lacks counts as zero.
inline StripPoint ToSplineControlPoint(const SplinePoint& point) {
  const auto vector = [](const auto& stored) { return stored ? stored->ToVector3() : Vec3(0); };
  return {vector(point.position), vector(point.leftTangent), vector(point.rightTangent), point.height};
}

}  // namespace orvane::SplineUtil

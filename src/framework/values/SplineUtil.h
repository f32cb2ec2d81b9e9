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

}  // namespace orvane::SplineUtil

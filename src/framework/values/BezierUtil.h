#pragma once

#include <glm/vec3.hpp>
#include <vector>

// Quadratic curves from `startPoint` to exactly `endPoint`, as waypoints for fly-overs.
namespace orvane::BezierUtil {

// 11 points.
std::vector<glm::vec3> CreatTwoBezierCurve(glm::vec3 startPoint, glm::vec3 endPoint, glm::vec3 middlePoint);
// 101 points.
std::vector<glm::vec3> CreatTwoBezierCurveMore(glm::vec3 startPoint, glm::vec3 endPoint,
                                               glm::vec3 middlePoint);

}  // namespace orvane::BezierUtil

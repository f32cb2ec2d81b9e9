/*
 * Samples a quadratic curve by interpolating twice between three points; the two public functions
 * differ only in the number of steps.
 */
#include "framework/values/BezierUtil.h"

namespace orvane::BezierUtil {
namespace {

glm::vec3 Between(glm::vec3 from, glm::vec3 to, float t) { return from + (to - from) * t; }

std::vector<glm::vec3> Sample(glm::vec3 start, glm::vec3 end, glm::vec3 middle, int steps) {
  std::vector<glm::vec3> points;
  points.reserve(steps + 1);
  // With 10 steps `t` runs from 0 to 0.9, and `end` is then appended as given, free of rounding.
  // `middle` only pulls the curve: at 0.5 the point is a quarter `start`, half `middle`, a quarter
  // `end`.
  for (int i = 0; i < steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    points.push_back(Between(Between(start, middle, t), Between(middle, end, t), t));
  }
  points.push_back(end);
  return points;
}

}  // namespace

std::vector<glm::vec3> CreatTwoBezierCurve(glm::vec3 startPoint, glm::vec3 endPoint, glm::vec3 middlePoint) {
  return Sample(startPoint, endPoint, middlePoint, 10);
}

std::vector<glm::vec3> CreatTwoBezierCurveMore(glm::vec3 startPoint, glm::vec3 endPoint,
                                               glm::vec3 middlePoint) {
  return Sample(startPoint, endPoint, middlePoint, 100);
}

}  // namespace orvane::BezierUtil

/*
 * Joins the waypoints with cubic Bezier spans and measures the result. The constructor fills the
 * directions first, then samples the curve into a table of running distances, since sampling
 * already goes through Locate, which needs them. Queries change nothing afterwards: ToNative
 * searches the table, while PositionAt and TangentAt evaluate the span that Locate finds.
 */
#include "host/curves/SmoothPath.h"

namespace orvane {

SmoothPath::SmoothPath(std::vector<Vec3> waypoints, int resolution)
    : m_Waypoints(std::move(waypoints)), m_Resolution(std::max(resolution, 1)) {
  const int count = static_cast<int>(m_Waypoints.size());
  for (int i = 0; i < count; ++i) {
    // The direction at a waypoint runs from the one before it to the one after; at an end the
    // waypoint stands in for its missing neighbour.
    m_Directions.push_back(
        Direction(m_Waypoints[std::min(i + 1, count - 1)] - m_Waypoints[std::max(i - 1, 0)]));
  }

  Vec3 previous = PositionAt(0);
  double length = 0;
  for (int sample = 1; sample <= (count - 1) * m_Resolution; ++sample) {
    const Vec3 position = PositionAt(static_cast<float>(sample) / static_cast<float>(m_Resolution));
    length += glm::distance(previous, position);
    m_Distances.push_back(static_cast<float>(length));
    previous = position;
  }
}

float SmoothPath::ToNative(float distance) const {
  if (!(distance > 0)) return 0;
  // The table starts at 0 and the distance is positive, so an entry precedes the one found, and it
  // is smaller, which keeps the divisor above zero. With resolution 4 and distances 0, 1, 3, a
  // distance of 2 gives sample 1.5 and native 0.375.
  const auto after = std::ranges::upper_bound(m_Distances, distance);
  if (after == m_Distances.end()) return MaxNativePosition();
  const auto before = after - 1;
  const float sample =
      static_cast<float>(before - m_Distances.begin()) + (distance - *before) / (*after - *before);
  return sample / static_cast<float>(m_Resolution);
}

Vec3 SmoothPath::PositionAt(float native) const {
  const auto [p, t] = Locate(native);
  return CubicBezier(p[0], p[1], p[2], p[3], t);
}

Vec3 SmoothPath::TangentAt(float native) const {
  const auto [p, t] = Locate(native);
  const float s = 1 - t;
  return (p[1] - p[0]) * (3 * s * s) + (p[2] - p[1]) * (6 * s * t) + (p[3] - p[2]) * (3 * t * t);
}

SmoothPath::SpanPoint SmoothPath::Locate(float native) const {
  if (m_Waypoints.empty()) return {};
  native = Standardize(native);
  // With four waypoints, 2.5 gives from 2, to 3 and t 0.5; the very end, 3, stays in that last
  // span with t 1.
  const size_t to = std::min(static_cast<size_t>(native) + 1, m_Waypoints.size() - 1);
  const size_t from = to > 0 ? to - 1 : 0;
  // Handles in proportion to their own span, so that a short span does not loop.
  const float handle = glm::distance(m_Waypoints[from], m_Waypoints[to]) / 3;
  return {{m_Waypoints[from], m_Waypoints[from] + m_Directions[from] * handle,
           m_Waypoints[to] - m_Directions[to] * handle, m_Waypoints[to]},
          native - static_cast<float>(from)};
}

}  // namespace orvane

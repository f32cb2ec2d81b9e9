#include "battle/track/BallPath.h"

#include <stdexcept>

namespace orvane {

BallPath::BallPath(const std::vector<Waypoint>& waypoints) {
  constexpr int kResolution = 40;
  constexpr float kShortest = 0.5f;
  constexpr float kLongest = 2000;

  std::vector<Vec3> positions;
  positions.reserve(waypoints.size());
  for (const Waypoint& waypoint : waypoints) positions.push_back(waypoint.position);
  const SmoothPath curve(std::move(positions), kResolution);
  m_SamplePathLength = curve.Length();
  if (std::isnan(m_SamplePathLength) || m_SamplePathLength < kShortest || m_SamplePathLength > kLongest) {
    throw std::invalid_argument("a track is too short or too long");
  }

  for (size_t key = 0; key <= KeyOf(m_SamplePathLength) + 1; ++key) {
    const float native = curve.ToNative(static_cast<float>(key) / kSamplesPerUnit);
    // A ball takes the next strip's layer a little early, or that strip would cut into it at the joint.
    const size_t layerWaypoint = std::min(static_cast<size_t>(std::ceil(native)) + 2, waypoints.size() - 1);
    m_Positions.emplace_back(curve.PositionAt(native));
    m_Samples.push_back({Direction(Vec2(curve.TangentAt(native))), waypoints[layerWaypoint].layer});
  }
}

// Between samples: a slow chain moves less than a hundredth in a step, and would judder on them.
Vec3 BallPath::EvaluatePositionAtUnit(float distance) const {
  const size_t key = KeyOf(distance);
  return {Lerp(m_Positions[key], m_Positions[key + 1], Scaled(distance) - static_cast<float>(key)), 0};
}

}  // namespace orvane

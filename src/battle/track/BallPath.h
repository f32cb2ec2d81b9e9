#pragma once

#include "host/core/Object.h"
#include "host/curves/SmoothPath.h"

namespace orvane {

// What the balls of one continuous run of a track roll on. Everything is tabulated by hundredths of a unit
// when the level is built, so placing a ball costs two lookups. Distances beyond either end are clamped.
class BallPath : public Object {
 public:
  // The sorting layer of a ball on a track's first strip.
  static constexpr int kBallLayer = 50;

  struct Waypoint {
    Vec3 position;
    int layer = kBallLayer;
  };

  // Throws std::invalid_argument for a run that is shorter than a ball or absurdly long.
  explicit BallPath(const std::vector<Waypoint>& waypoints);

  float SamplePathLength() const { return m_SamplePathLength; }
  Vec3 EvaluatePositionAtUnit(float distance) const;
  // Of unit length.
  Vec2 EvaluateTangentAtUnit(float distance) const { return m_Samples[KeyOf(distance)].tangent; }
  int EvaluateLayer(float distance) const { return m_Samples[KeyOf(distance)].layer; }

 private:
  static constexpr float kSamplesPerUnit = 100;

  struct Sample {
    Vec2 tangent;
    int layer;
  };

  float Scaled(float distance) const {
    return std::clamp(distance, 0.0f, m_SamplePathLength) * kSamplesPerUnit;
  }
  size_t KeyOf(float distance) const { return static_cast<size_t>(Scaled(distance)); }

  float m_SamplePathLength = 0;
  std::vector<Vec2> m_Positions;  // Apart, because the physics step reads nothing else.
  std::vector<Sample> m_Samples;
};

}  // namespace orvane

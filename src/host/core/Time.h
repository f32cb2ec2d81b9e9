#pragma once

#include <cstdint>

#include "host/core/Service.h"

namespace orvane {

// Game time. It moves only between frames; "real" and "unscaled" times ignore the scale.
class Time : public Service<Time> {
 public:
  static constexpr float kPhysicsStep = 1.0f / 60;

  // The length of this frame, or of the physics step while one runs.
  static float DeltaTime() { return Get().m_InPhysicsStep ? kPhysicsStep : Get().m_DeltaTime; }
  static float UnscaledDeltaTime() { return Get().m_UnscaledDeltaTime; }
  static float SmoothDeltaTime() { return Get().m_SmoothDeltaTime; }
  static double Now() { return Get().m_Now; }
  static double RealNow() { return Get().m_RealNow; }
  static int64_t FrameCount() { return Get().m_FrameCount; }
  static void SetScale(float scale) { Get().m_Scale = scale; }

 private:
  friend class Simulation;

  // Starts a frame and returns the number of physics steps it owes.
  int BeginFrame(float elapsedSeconds);

  float m_Scale = 1;
  float m_DeltaTime = kPhysicsStep;
  float m_UnscaledDeltaTime = kPhysicsStep;
  float m_SmoothDeltaTime = kPhysicsStep;
  double m_Now = 0;
  double m_RealNow = 0;
  double m_OwedSteps = 0;
  int64_t m_FrameCount = 0;
  bool m_InPhysicsStep = false;
};

}  // namespace orvane

#include "host/core/Time.h"

#include "host/core/Math.h"

namespace orvane {
namespace {

constexpr double kMostStepsPerFrame = 6;
constexpr double kSnapTolerance = 0.2;

}  // namespace

int Time::BeginFrame(float elapsedSeconds) {
  // A frame that lasts nearly a whole number of steps counts as exactly that, or the chain would judder.
  double steps = std::clamp<double>(elapsedSeconds / kPhysicsStep, 0, kMostStepsPerFrame);
  if (const double whole = std::round(steps); whole >= 1 && std::abs(steps - whole) < kSnapTolerance) {
    steps = whole;
  }

  ++m_FrameCount;
  m_UnscaledDeltaTime = static_cast<float>(steps) * kPhysicsStep;
  m_DeltaTime = m_UnscaledDeltaTime * m_Scale;
  m_SmoothDeltaTime = Lerp(m_SmoothDeltaTime, m_UnscaledDeltaTime, 0.2f);
  m_RealNow += steps / 60;
  m_Now += steps * m_Scale / 60;

  m_OwedSteps += steps * m_Scale;
  const int due = static_cast<int>(m_OwedSteps);
  m_OwedSteps -= due;
  return due;
}

}  // namespace orvane

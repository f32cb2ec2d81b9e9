/*
 * Computes easing curves from a few shapes that start slowly, with Out and InOut deriving the rest
 * by mirroring. Eased picks the curve and settles both ends itself.
 */
#include "host/tween/Ease.h"

#include "host/core/Math.h"

namespace orvane {
namespace {

using Curve = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }

// Dips below zero before it rises: at 0.5 it is about -0.088.
float Back(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Turns the curve half round: Quad at 0.25 becomes 1 - 0.75 * 0.75 = 0.4375.
float Out(Curve in, float t) { return 1 - in(1 - t); }
float InOut(Curve in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

// Swings around 1 with a period of 0.3 while the swing dies away.
float Elastic(float t) { return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / 0.3f); }

// A fall and three ever lower hops, all on the same parabola.
float Bounce(float t) {
  // The fall takes 1 unit and the hops 1, 0.5 and 0.25, together 2.75. Each hop's lowest point is
  // 1 less the square of half its length, as in 1 - 0.25 * 0.25 = 0.9375, so it begins and ends at
  // 1.
  const float x = t * 2.75f;
  const auto hop = [x](float peakAt, float peak) { return (x - peakAt) * (x - peakAt) + peak; };
  if (x < 1) return hop(0, 0);
  if (x < 2) return hop(1.5f, 0.75f);
  return x < 2.5f ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

}  // namespace

float Eased(Ease ease, float t) {
  // Elastic and OutExpo do not quite reach 1 by themselves, and InCirc has no root beyond 1.
  if (t <= 0 || t >= 1) return Clamp01(t);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::InOutBack: return InOut(Back, t);
    case Ease::OutElastic: return Elastic(t);
    case Ease::OutBounce: return Bounce(t);
    case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
  }
  return t;
}

}  // namespace orvane

/*
 * Carries one ball image from point to point, a physics step at a time, and runs the callback
 * after the last point. Init dresses the ball and resets its scale, so it must come before
 * MovePath whenever a ball is reused.
 */
#include "battleui/goals/CollectBall.h"

#include "battle/BattleRes.h"
#include "host/core/Time.h"

namespace orvane {
namespace {

// The ball sets off gently and swells, then rushes and shrinks back. Gains are per physics step.
constexpr size_t kGentleSegments = 3;
constexpr float kGentleGain = 6;
constexpr float kRushGain = 11;
constexpr float kSwellPerSecond = 0.7f;
constexpr float kLargestScale = 1.1f;

}  // namespace

ORVANE_COMPONENT(CollectBall);

void CollectBall::DeclareFields(Fields& fields) { fields.Required("ballImage", ballImage); }

void CollectBall::Init(BallType ballType) {
  Node().SetLocalScale(1);
  ballImage->SetSprite(BattleRes::GetBallSprite(ballType));
}

Task<> CollectBall::MovePath(std::vector<Vec3> path, float speed, Callback<> callback) {
  // Speed carries over from segment to segment while time restarts. A segment of zero length skips
  // the loop, which also avoids dividing by zero.
  for (size_t segment = 1; segment < path.size(); ++segment) {
    const bool isGentle = segment <= kGentleSegments;
    const Vec3 start = Node().Position();
    const float length = glm::distance(start, path[segment]);
    for (float time = 0; time * speed < length;) {
      // The new speed applies to the whole time spent in this segment: from speed 0 with steps of
      // 0.02 s, the distances covered are 6 * 0.02 = 0.12, then 12 * 0.04 = 0.48.
      speed += isGentle ? kGentleGain : kRushGain;
      time += Time::DeltaTime();
      const float swell = (isGentle ? kSwellPerSecond : -kSwellPerSecond) * Time::DeltaTime();
      Node().SetLocalScale(std::clamp(Node().LocalScale().x + swell, 1.0f, kLargestScale));
      Node().SetPosition(Lerp(start, path[segment], Clamp01(time * speed / length)));
      co_await NextPhysicsStep();
    }
  }
  callback();
}

}  // namespace orvane

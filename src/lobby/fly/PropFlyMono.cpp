/*
 * Flies one icon from start to end along a bent path. MoveParabola takes a control point from
 * SwingPoint, awaits the tween that FollowCurve returns, then hands the icon back to the pool
 * before it runs the callback and vibrates.
 */
#include "lobby/fly/PropFlyMono.h"

#include "framework/values/BezierUtil.h"
#include "host/core/Random.h"
#include "host/curves/SmoothPath.h"
#include "lobby/fly/PropFlyController.h"
#include "platform/adverts/ADSDK.h"

namespace orvane {

namespace {

constexpr float kSwing = 40;
constexpr float kSwingShare = 0.4f;
constexpr int kNarrowGap = 10;
constexpr int kSamplesPerSpan = 10;
constexpr float kSecondsOffPath = 0.4f;

}  // namespace

ORVANE_COMPONENT(PropFlyMono);

void PropFlyMono::DeclareFields(Fields& fields) { fields.Required("propImage", propImage); }

void PropFlyMono::Init(AssetRef<Sprite> sprite) {
  Node().SetLocalScale(1);
  propImage->SetSprite(std::move(sprite));
}

Vec3 PropFlyMono::SwingPoint(Vec3 start, Vec3 end) {
  Vec3 point = Lerp(start, end, kSwingShare);
  // From y 100 to y 500 the point lies at y 60, so the icon backs off before it heads for the end.
  // Equal heights count as flying down and put it above.
  point.y = start.y + (start.y < end.y ? -kSwing : kSwing);
  return point;
}

Tween PropFlyMono::FollowCurve(Vec3 start, Vec3 control, Vec3 end, float seconds, Callback<> moved) {
  const SmoothPath path(BezierUtil::CreatTwoBezierCurve(start, end, control), kSamplesPerSpan);
  Node().SetPosition(start);
  return Tween::Run(this, seconds, [this, path, moved](float t) {
    // The tween's share becomes a distance along the path first, so the easing governs the speed
    // on the curve.
    Node().SetPosition(path.PositionAt(path.ToNative(t * path.Length())));
    moved();
  });
}

Task<> PropFlyMono::MoveParabola(Vec3 start, Vec3 end, float time, Callback<> complete) {
  Node().SetLocalScale(1);
  Vec3 control = SwingPoint(start, end);
  // Or it would drop and rise along one line.
  if (std::abs(start.x - end.x) < kNarrowGap)
    control.x = end.x + static_cast<float>(Random::Range(-kNarrowGap, kNarrowGap));
  // The flight is shorter than `time`: 1 second gives 0.6.
  co_await FollowCurve(start, control, end, time - kSecondsOffPath).SetEase(Ease::InCubic);
  PropFlyController::Ins()->RecyclePropFlyMono(this);
  complete();
  ADSDK::Ins()->Vibrate();
}

}  // namespace orvane

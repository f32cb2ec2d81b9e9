/*
 * Moves the collection reward's own icon through its presentation: out of the plate along a curve,
 * then into a bar, and back to its place with the next reward's picture. Both flights first stop
 * older tweens on the icon, since those would compete for its position and scale. The resting
 * position comes from the base class's anchored coordinates as taken at creation, while the
 * flights work in world space.
 */
#include "lobby/collect/CollectTaskRewardAnim.h"

#include "framework/values/BezierUtil.h"
#include "host/core/Time.h"
#include "lobby/collect/CollectTask.h"
#include "lobby/widgets/Pictures.h"
#include "platform/adverts/ADSDK.h"

namespace orvane {

namespace {

constexpr float kShownScale = 2;
constexpr float kGrowSeconds = 1.2f;
constexpr float kHop = 20;
constexpr float kSpeed = 50;
constexpr float kLandSeconds = 0.6f;
constexpr float kSwingScale = 1.6f;
constexpr float kReturnSeconds = 0.5f;

}  // namespace

ORVANE_COMPONENT(CollectTaskRewardAnim);

Task<> CollectTaskRewardAnim::NewMoveParabola(Vec3 start, Vec3 end) {
  Tween::KillAll(&Node());
  Node().SetLocalScale(1);
  Node().SetPosition(start);
  Tween::Scale(&Node(), kShownScale, kGrowSeconds);
  Vec3 control = SwingPoint(start, end);
  // When the icon does not have to climb, the control point is raised to 20 above the start, so
  // that it hops up before it falls.
  if (start.y >= end.y) control.y = start.y + kHop;

  for (const Vec3& point : BezierUtil::CreatTwoBezierCurve(start, end, control)) {
    const Vec3 from = Node().Position();
    // Each stretch lasts as long as its length requires at a steady speed: 5 units at 50 a second
    // take 0.1 s.
    const float seconds = glm::distance(from, point) / kSpeed;
    for (float elapsed = 0; elapsed < seconds;) {
      elapsed += Time::kPhysicsStep;
      // The clamp lands the last step exactly on the point, even when the time overshoots.
      Node().SetPosition(Lerp(from, point, Clamp01(elapsed / seconds)));
      co_await NextPhysicsStep();
    }
  }
}

Task<> CollectTaskRewardAnim::FlyToEnd(Vec3 start, Vec3 end, PropType type) {
  Tween::KillAll(&Node());
  const Vec3 control = SwingPoint(start, end);
  const auto swell = [this, control, reach = glm::distance(start, control)] {
    // The scale is 1.6 at the control point and falls to 1 at the start's distance from it;
    // halfway it is 1.3.
    Node().SetLocalScale(Lerp(kSwingScale, 1.0f, Clamp01(glm::distance(Node().Position(), control) / reach)));
  };
  co_await FollowCurve(start, control, end, kLandSeconds, {this, swell}).SetEase(Ease::InCirc);
  ADSDK::Ins()->Vibrate();
  Node().SetActive(false);
  Node().SetAnchoredPosition(m_OriPos);
  Node().SetLocalScale(1);
  UserDataManager::Award::Announce(type);
  // No stage follows, so the icon stays hidden.
  if (CollectTask::Record().IsDone()) co_return;

  co_await Seconds(kReturnSeconds);
  ShowPropIcon(propImage, CollectTask::Record().AwardType());
  // Set before the icon is switched on, so that it does not flash at full size.
  Node().SetLocalScale(0);
  Node().SetActive(true);
  Tween::Scale(&Node(), 1, kReturnSeconds).SetEase(Ease::OutBack);
}

}  // namespace orvane

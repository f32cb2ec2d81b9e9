/*
 * Creates tweens and changes them through their handles. The factories all lead to Run, which has
 * the Tweener add a state and wraps it in a handle; most differ only in the getter and setter they
 * give to Property. Settings go through Edit, which skips an ended tween and returns the handle so
 * that calls can be chained. A state without a target is what counts as ended.
 */
#include "host/tween/Tween.h"

#include "host/tween/Tweener.h"

namespace orvane {
namespace {

// Finds the point at a share of the whole length, so speed is even across long and short
// stretches. For 0, 1 and 4 on a line, a half is 2 units: 1 uses up the first stretch, and 1 of
// the next 3 leads to 2. From 1 upwards the last point is returned, so an overshooting ease stops
// there. Needs at least one point.
Vec3 PointAlong(const std::vector<Vec3>& points, float fraction) {
  float remaining = 0;
  for (size_t i = 1; i < points.size(); ++i) remaining += glm::distance(points[i - 1], points[i]) * fraction;
  for (size_t i = 1; i < points.size() && fraction < 1; ++i) {
    const float length = glm::distance(points[i - 1], points[i]);
    if (remaining < length && length > 0) return Lerp(points[i - 1], points[i], remaining / length);
    remaining -= length;
  }
  return points.back();
}

Tween MoveLocalAxis(SceneObject* target, int axis, float to, float seconds) {
  const auto set = [=](float value) {
    // Reads the position afresh each time and replaces one axis, so tweens of x and y can run side
    // by side.
    Vec3 position = target->LocalPosition();
    position[axis] = value;
    target->SetLocalPosition(position);
  };
  return Tween::Property(target, [=] { return target->LocalPosition()[axis]; }, set, to, seconds);
}

}  // namespace

Tween Tween::Run(Object* target, float seconds, std::function<void(float)> apply) {
  // Checked before a state is added, so a failed call leaves nothing behind.
  if (!target) ThrowNullHandle("tween target");
  TweenState& state = Tweener::Get().Add();
  state.target = target;
  state.seconds = seconds;
  state.apply = std::move(apply);
  Tween tween;
  tween.m_State = &state;
  return tween;
}

Tween Tween::Move(SceneObject* target, Vec3 worldPosition, float seconds) {
  return Property(
      target, [=] { return target->Position(); }, [=](Vec3 value) { target->SetPosition(value); },
      worldPosition, seconds);
}

Tween Tween::MoveLocalX(SceneObject* target, float x, float seconds) {
  return MoveLocalAxis(target, 0, x, seconds);
}

Tween Tween::MoveLocalY(SceneObject* target, float y, float seconds) {
  return MoveLocalAxis(target, 1, y, seconds);
}

Tween Tween::MoveAnchored(SceneObject* target, Vec2 anchoredPosition, float seconds) {
  return Property(
      target, [=] { return target->AnchoredPosition(); },
      [=](Vec2 value) { target->SetAnchoredPosition(value); }, anchoredPosition, seconds);
}

Tween Tween::Path(SceneObject* target, std::vector<Vec3> points, float seconds) {
  return Run(target, seconds, [target, points = std::move(points), hasStart = false](float t) mutable {
    // The start is taken at the first move and not at creation, so a delayed path begins where the
    // target is by then. It also means PointAlong never gets an empty list.
    if (!std::exchange(hasStart, true)) points.insert(points.begin(), target->Position());
    target->SetPosition(PointAlong(points, t));
  });
}

Tween Tween::Scale(SceneObject* target, Vec2 scale, float seconds) {
  return Property(
      target, [=] { return target->LocalScale(); }, [=](Vec2 value) { target->SetLocalScale(value); }, scale,
      seconds);
}

void Tween::KillAll(const Object* target) { Tweener::Get().KillAll(target); }

template <class Change>
Tween Tween::Edit(Change change) const {
  if (IsActive()) change(*m_State);
  return *this;
}

Tween Tween::SetEase(Ease ease) const {
  return Edit([=](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  // Time below zero is the delay still to run. This overwrites the elapsed time, so a tween
  // already under way starts over.
  return Edit([=](TweenState& state) { state.elapsed = -seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
  return Edit([=](TweenState& state) {
    state.loops = count;
    state.loopType = type;
  });
}

Tween Tween::OnComplete(Callback<> callback) const {
  return Edit([&](TweenState& state) { state.onComplete = std::move(callback); });
}

// A killed tween's state stays until the Tweener's Step removes it, so the target is checked as
// well.
bool Tween::IsActive() const { return m_State && m_State->target; }

void Tween::Kill() const {
  // Only marks the tween as ended, so it may be called from a tween's own callback; Step completes
  // the waiting tasks and erases the state.
  Edit([](TweenState& state) { state.target = nullptr; });
}

Task<> Tween::Ended() const {
  if (!IsActive()) return {};
  // Created when first asked for and shared by later callers.
  if (!m_State->ended) m_State->ended.emplace();
  return m_State->ended->GetTask();
}

}  // namespace orvane

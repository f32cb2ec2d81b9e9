#pragma once

#include "host/core/Callback.h"
#include "host/scene/SceneObject.h"
#include "host/tasks/Task.h"
#include "host/tween/Ease.h"

namespace orvane {

struct TweenState;

enum class LoopType { Restart, Yoyo };

// A handle to a running tween; once that has ended, every operation does nothing.
//   co_await Tween::Scale(content, 1, 0.3f).SetEase(Ease::OutBack);
// A tween starts from the value its target has when it first moves, eases with OutQuad unless told otherwise,
// runs on while its target is hidden and ends when the target is destroyed.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;

  // Calls `apply` with the eased progress, 0 to 1.
  static Tween Run(Object* target, float seconds, std::function<void(float)> apply);

  template <class V, class Set>
  static Tween Value(Object* target, V from, V to, float seconds, Set set) {
    return Run(target, seconds, [=](float t) { set(t == 1 ? to : Lerp(from, to, t)); });
  }

  template <class V, class Get, class Set>
  static Tween Property(Object* target, Get get, Set set, V to, float seconds) {
    return Run(target, seconds, [=, from = std::optional<V>()](float t) mutable {
      if (!from) from = get();
      set(t == 1 ? to : Lerp(*from, to, t));
    });
  }

  static Tween Move(SceneObject* target, Vec3 worldPosition, float seconds);
  static Tween MoveLocalX(SceneObject* target, float x, float seconds);
  static Tween MoveLocalY(SceneObject* target, float y, float seconds);
  static Tween MoveAnchored(SceneObject* target, Vec2 anchoredPosition, float seconds);
  // From where it is through the world positions, along straight lines.
  static Tween Path(SceneObject* target, std::vector<Vec3> points, float seconds);
  static Tween Scale(SceneObject* target, Vec2 scale, float seconds);
  static Tween Scale(SceneObject* target, float scale, float seconds) {
    return Scale(target, Vec2(scale), seconds);
  }

  // For a pointer or handle to anything with Alpha() and SetAlpha().
  template <class Target>
  static Tween Fade(const Target& target, float alpha, float seconds) {
    auto* object = &*target;
    return Property(
        object, [=] { return object->Alpha(); }, [=](float value) { object->SetAlpha(value); }, alpha,
        seconds);
  }

  // For a pointer or handle to anything with FillAmount() and SetFillAmount().
  template <class Target>
  static Tween Fill(const Target& target, float amount, float seconds) {
    auto* object = &*target;
    return Property(
        object, [=] { return object->FillAmount(); }, [=](float value) { object->SetFillAmount(value); },
        amount, seconds);
  }

  // Stops the tweens of exactly this object or component.
  static void KillAll(const Object* target);

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  // `count` passes in all; a yoyo plays every second one backwards.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween OnComplete(Callback<> callback) const;
  template <class Owner, class F>
  Tween OnComplete(Owner* owner, F function) const {
    return OnComplete(Callback<>(owner, std::move(function)));
  }

  bool IsActive() const;
  // Stops it where it is, without the completion callback.
  void Kill() const;

  // Completes when the tween ends, whether it finished, was killed or lost its target.
  Task<> Ended() const;
  auto operator co_await() const { return Ended().operator co_await(); }

 private:
  template <class Change>
  Tween Edit(Change change) const;

  Handle<TweenState> m_State;
};

}  // namespace orvane

#pragma once

#include "host/core/Service.h"
#include "host/tween/Tween.h"

namespace orvane {

struct TweenState : Object {
  Handle<Object> target;  // Null once the tween has ended.
  std::function<void(float)> apply;
  float seconds = 0;
  double elapsed = 0;  // Negative during the delay.
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Callback<> onComplete;
  std::optional<TaskSource<>> ended;
};

// Owns the running tweens and steps them, oldest first, so that the newest has the last word.
class Tweener : public Service<Tweener> {
 public:
  TweenState& Add() { return *m_Tweens.emplace_back(std::make_unique<TweenState>()); }
  void KillAll(const Object* target);
  size_t Count() const { return m_Tweens.size(); }
  void Step();
  void Clear() { m_Tweens.clear(); }

 private:
  std::vector<std::unique_ptr<TweenState>> m_Tweens;
};

}  // namespace orvane

/*
 * Moves the tweens on by one frame in each Step and erases the ended ones afterwards, so no state
 * disappears while callbacks run.
 */
#include "host/tween/Tweener.h"

#include "host/core/Console.h"
#include "host/core/Time.h"

namespace orvane {
namespace {

void Advance(TweenState& tween) {
  constexpr double kSlack = 1e-4;
  tween.elapsed += Time::DeltaTime();
  if (tween.elapsed < 0) return;

  const bool isOver = tween.seconds <= 0 || (tween.loops != Tween::kForever &&
                                             tween.elapsed + kSlack >= double{tween.seconds} * tween.loops);
  // With 2 seconds, 3 loops and 5 seconds elapsed, passes is 2.5, so pass is 2 and t is 0.5. At
  // the end passes is 3 and pass stays 2, which makes t exactly 1 and not the 0 of a fourth pass.
  const double passes = isOver ? std::max(tween.loops, 1) : tween.elapsed / tween.seconds;
  const int64_t pass = static_cast<int64_t>(passes) - (isOver ? 1 : 0);
  const auto t = static_cast<float>(passes - static_cast<double>(pass));
  const bool isBackwards = tween.loopType == LoopType::Yoyo && pass % 2 == 1;
  tween.apply(Eased(tween.ease, isBackwards ? 1 - t : t));

  // The target is gone if `apply` killed the tween, and then the completion callback is left out.
  if (isOver && tween.target) {
    tween.target = nullptr;
    tween.onComplete();
  }
}

}  // namespace

void Tweener::KillAll(const Object* target) {
  for (const auto& tween : m_Tweens) {
    if (tween->target == target) tween->target = nullptr;
  }
}

void Tweener::Step() {
  // Callbacks may add tweens, which first move in the next frame.
  for (size_t i = 0, count = m_Tweens.size(); i < count; ++i) {
    TweenState& tween = *m_Tweens[i];
    try {
      if (tween.target) Advance(tween);
    } catch (...) {
      tween.target = nullptr;
      Console::ReportUnhandled("a tween", std::current_exception());
    }
    if (!tween.target && tween.ended) std::exchange(tween.ended, std::nullopt)->Complete();
  }
  // A tween killed by a later one in this Step keeps its state while `ended` is set, so its
  // waiting tasks are completed in the next Step.
  std::erase_if(m_Tweens, [](const auto& tween) { return !tween->target && !tween->ended; });
}

}  // namespace orvane

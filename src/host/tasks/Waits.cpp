/*
 * Hands a suspended task to the scheduler, with either a due time or a condition to ask again.
 */
#include "host/tasks/Waits.h"

#include "host/core/Time.h"
#include "host/tasks/Scheduler.h"

namespace orvane::detail {

void TimedWait::Enlist(std::shared_ptr<TaskState> task) const {
  // Keeps rounding from adding a frame to a wait of a whole number of frames.
  constexpr double kSlack = 1e-4;
  const double now = isRealTime ? Time::RealNow() : Time::Now();
  Scheduler::Get().Enlist(phase, {.task = std::move(task),
                                  .firstFrame = phase == WaitPhase::Tasks ? Time::FrameCount() + 1 : 0,
                                  .dueTime = now + seconds - kSlack,
                                  .isRealTime = isRealTime});
}

bool ConditionWait::IsOver() {
  try {
    return condition();
  } catch (...) {
    // What the condition throws ends the wait and is kept, so that await_resume() rethrows it
    // inside the waiting task.
    error = std::current_exception();
    return true;
  }
}

void ConditionWait::Enlist(std::shared_ptr<TaskState> task) {
  // The scheduler gets a bare pointer, so this wait must stay alive in the suspended coroutine's
  // frame until the task resumes.
  Scheduler::Get().Enlist(WaitPhase::Tasks, {.task = std::move(task), .condition = this});
}

}  // namespace orvane::detail

#pragma once

#include <functional>

#include "host/tasks/TaskState.h"

namespace orvane {

// The points of a frame at which waiting tasks are resumed.
enum class WaitPhase { PhysicsStep, Tasks, EndOfFrame };

namespace detail {

// Everything a task awaits passes through here. `Wait` has IsOver() and Enlist(task).
template <class Wait>
struct Awaiter {
  bool await_ready() const { return false; }
  void await_resume() const {}

  template <class Promise>
  bool await_suspend(std::coroutine_handle<Promise> frame) {
    auto& wait = static_cast<Wait&>(*this);
    return frame.promise().state->Suspend(wait.IsOver(),
                                          [&wait](auto task) { wait.Enlist(std::move(task)); });
  }
};

struct TimedWait : Awaiter<TimedWait> {
  WaitPhase phase = WaitPhase::Tasks;
  float seconds = 0;
  bool isRealTime = false;

  bool IsOver() const { return false; }
  void Enlist(std::shared_ptr<TaskState> task) const;
};

struct ConditionWait : Awaiter<ConditionWait> {
  std::function<bool()> condition;
  std::exception_ptr error;

  bool IsOver();
  void Enlist(std::shared_ptr<TaskState> task);
  void await_resume() const {
    if (error) std::rethrow_exception(error);
  }
};

}  // namespace detail

[[nodiscard]] inline detail::TimedWait NextFrame() { return {}; }
[[nodiscard]] inline detail::TimedWait EndOfFrame() { return {.phase = WaitPhase::EndOfFrame}; }
// Resumes after the components and contacts of the next physics step.
[[nodiscard]] inline detail::TimedWait NextPhysicsStep() { return {.phase = WaitPhase::PhysicsStep}; }
// Game time; never resumes within the current frame.
[[nodiscard]] inline detail::TimedWait Seconds(float seconds) { return {.seconds = seconds}; }
[[nodiscard]] inline detail::TimedWait RealSeconds(float seconds) {
  return {.seconds = seconds, .isRealTime = true};
}
// Asks now and then once a frame.
[[nodiscard]] inline detail::ConditionWait Until(std::function<bool()> condition) {
  return {.condition = std::move(condition)};
}

}  // namespace orvane

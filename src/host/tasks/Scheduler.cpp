/*
 * Resumes the waits of a phase once their frame, time and condition are all reached, and passes on
 * the failures collected meanwhile.
 */
#include "host/tasks/Scheduler.h"

#include <utility>

#include "host/core/Time.h"

namespace orvane {
namespace {

bool IsOver(const Scheduler::Wait& wait) {
  if (Time::FrameCount() < wait.firstFrame) return false;
  if ((wait.isRealTime ? Time::RealNow() : Time::Now()) < wait.dueTime) return false;
  return !wait.condition || wait.condition->IsOver();
}

}  // namespace

void Scheduler::Run(WaitPhase phase) {
  auto& waits = m_Waits[static_cast<int>(phase)];
  // Resumed tasks append new waits, which are left for the next pass.
  for (size_t i = 0, count = waits.size(); i < count; ++i) {
    // Whether the task has ended is tested first: its condition pointer may then lead into a
    // destroyed frame.
    if (waits[i].task->IsPending() && !IsOver(waits[i])) continue;
    // The entry is emptied before resuming, since the task may grow the vector and move its
    // entries.
    std::exchange(waits[i].task, nullptr)->Resume();
  }
  std::erase_if(waits, [](const Wait& wait) { return !wait.task; });
}

void Scheduler::ReportFailures() {
  for (const auto& task : std::exchange(m_Failures, {})) task->ReportIfUnobserved();
}

}  // namespace orvane

/*
 * Drives a coroutine's life from Begin to its end, by Finish or Cancel. The frame is destroyed
 * only while it is suspended: a task cancelled while running goes on to its next co_await or its
 * end, where EndIfCancelled or Finish destroys it. Finish resumes the waiters directly, whereas
 * Cancel leaves them to the scheduler.
 */
#include "host/tasks/TaskState.h"

#include <utility>

#include "host/core/Console.h"
#include "host/tasks/Scheduler.h"

namespace orvane {
namespace {

size_t g_RunningCount = 0;

bool IsCancellation(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const TaskCancelled&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

size_t TaskState::RunningCount() { return g_RunningCount; }

void TaskState::Begin(std::coroutine_handle<> frame, Object* owner, bool isRoutine) {
  if (!owner) owner = &Scheduler::Get();
  m_Frame = frame;
  m_IsRoutine = isRoutine;
  m_IsRunning = true;
  ++g_RunningCount;
  if (owner->IsAlive()) {
    m_Owner = owner;
    owner->m_Tasks.push_back(this);
  } else {
    // The body still runs up to its first co_await, where EndIfCancelled stops it.
    m_Status = Status::Cancelled;
  }
}

void TaskState::Resume() {
  if (!IsPending()) return;
  m_IsRunning = true;
  m_Frame.resume();
}

void TaskState::Cancel() {
  if (!IsPending()) return;
  // Destroying the frame can release the last other reference to this state.
  const auto keepAlive = shared_from_this();
  m_Status = Status::Cancelled;
  LeaveOwner();
  if (!m_IsRunning) DestroyFrame();
  // Cancellation comes from the middle of a destruction, where no other code should run.
  for (auto& waiter : std::exchange(m_Waiters, {})) {
    if (Scheduler* scheduler = Scheduler::Find())
      scheduler->Enlist(WaitPhase::Tasks, {.task = std::move(waiter)});
  }
}

void TaskState::Finish() {
  const auto keepAlive = shared_from_this();
  m_IsRunning = false;
  if (m_Error && IsCancellation(m_Error)) {
    m_Error = nullptr;
    Cancel();
  }
  LeaveOwner();
  // The frame goes before the waiters resume, so its locals are already destroyed when they run.
  DestroyFrame();
  // This also covers a task that was cancelled while it ran and then threw: its waiters see only
  // the cancellation.
  if (m_Error) Scheduler::Get().WatchFailure(keepAlive);
  if (!IsPending()) return;

  m_Status = m_Error ? Status::Failed : Status::Succeeded;
  for (const auto& waiter : std::exchange(m_Waiters, {})) waiter->Resume();
}

void TaskState::ThrowUnlessSucceeded() {
  if (m_Status == Status::Succeeded) return;
  if (m_Status != Status::Failed) throw TaskCancelled{};
  m_IsObserved = true;
  std::rethrow_exception(m_Error);
}

void TaskState::ReportIfUnobserved() {
  if (!m_IsObserved) Console::ReportUnhandled("a task", m_Error);
}

bool TaskState::EndIfCancelled() {
  if (m_IsRoutine && m_Owner && !m_Owner->RunsRoutines()) Cancel();
  if (IsPending()) return false;
  const auto keepAlive = shared_from_this();
  DestroyFrame();
  return true;
}

void TaskState::LeaveOwner() {
  if (m_Owner) std::erase(std::exchange(m_Owner, nullptr)->m_Tasks, this);
}

void TaskState::DestroyFrame() {
  // The state of a TaskSource has no frame, so the count stays untouched.
  if (!m_Frame) return;
  --g_RunningCount;
  std::exchange(m_Frame, nullptr).destroy();
}

}  // namespace orvane

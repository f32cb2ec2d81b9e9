#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

namespace orvane {

class Object;

// Thrown into a task that awaits a cancelled one, which is thereby cancelled too. It is no std::exception, so
// handlers of failures let it pass.
struct TaskCancelled {};

// What a task's copies, its waiters and its coroutine (when it has one) share.
class TaskState : public std::enable_shared_from_this<TaskState> {
 public:
  enum class Status { Pending, Succeeded, Failed, Cancelled };

  static size_t RunningCount();

  Status GetStatus() const { return m_Status; }
  bool IsPending() const { return m_Status == Status::Pending; }
  bool IsRoutine() const { return m_IsRoutine; }

  // A task without an owner belongs to the scheduler, and so lasts until the game shuts down.
  void Begin(std::coroutine_handle<> frame, Object* owner, bool isRoutine);
  void Resume();
  void Cancel();
  void SetError(std::exception_ptr error) { m_Error = std::move(error); }
  // Ends the task with its result or error, and resumes the waiters.
  void Finish();

  // Called at each co_await; returns whether the coroutine stays suspended. A task cancelled while it ran
  // ends here. Otherwise, unless the wait is already over, `enlist` arranges for it to be resumed.
  template <class Enlist>
  bool Suspend(bool isWaitOver, Enlist enlist) {
    if (EndIfCancelled()) return true;
    if (isWaitOver) return false;
    m_IsRunning = false;
    enlist(shared_from_this());
    return true;
  }

  void AddWaiter(std::shared_ptr<TaskState> waiter) { m_Waiters.push_back(std::move(waiter)); }
  void ThrowUnlessSucceeded();
  void ReportIfUnobserved();

 private:
  bool EndIfCancelled();
  void LeaveOwner();
  void DestroyFrame();

  Status m_Status = Status::Pending;
  bool m_IsRoutine = false;
  bool m_IsRunning = false;
  bool m_IsObserved = false;
  std::coroutine_handle<> m_Frame;
  Object* m_Owner = nullptr;
  std::exception_ptr m_Error;
  std::vector<std::shared_ptr<TaskState>> m_Waiters;
};

}  // namespace orvane

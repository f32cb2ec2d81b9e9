#pragma once

#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "host/core/Object.h"
#include "host/tasks/TaskState.h"
#include "host/tasks/Waits.h"

namespace orvane {

template <class T = void>
class Task;

namespace detail {

template <class T>
struct TaskResult : TaskState {
  std::optional<T> value;
};

template <>
struct TaskResult<void> : TaskState {};

template <class T>
inline constexpr bool kIsHandle = false;
template <class T>
inline constexpr bool kIsHandle<Handle<T>> = true;

inline Object* TaskOwner() { return nullptr; }

template <class First, class... Rest>
Object* TaskOwner(First& first, Rest&...) {
  if constexpr (std::is_convertible_v<First*, const Object*>) {
    return const_cast<Object*>(static_cast<const Object*>(&first));
  } else if constexpr (kIsHandle<std::remove_const_t<First>>) {
    return Object::Find(first.Id());
  } else if constexpr (std::is_pointer_v<First> && std::is_convertible_v<First, Object*>) {
    return first;
  } else {
    return nullptr;
  }
}

template <class T>
struct PromiseResult {
  std::shared_ptr<TaskResult<T>> state = std::make_shared<TaskResult<T>>();

  void return_value(T value) { state->value.emplace(std::move(value)); }
};

template <>
struct PromiseResult<void> {
  std::shared_ptr<TaskResult<void>> state = std::make_shared<TaskResult<void>>();

  void return_void() {}
};

template <class T, class Returned, bool kIsRoutine>
class Promise : public PromiseResult<T> {
 public:
  template <class... Parameters>
  explicit Promise(Parameters&... parameters) : m_Owner(TaskOwner(parameters...)) {}

  Returned get_return_object() {
    this->state->Begin(std::coroutine_handle<Promise>::from_promise(*this), m_Owner, kIsRoutine);
    return Returned(this->state);
  }
  std::suspend_never initial_suspend() noexcept { return {}; }
  void unhandled_exception() { this->state->SetError(std::current_exception()); }

  struct FinalAwaiter : std::suspend_always {
    void await_suspend(std::coroutine_handle<Promise> frame) noexcept { frame.promise().state->Finish(); }
  };
  FinalAwaiter final_suspend() noexcept { return {}; }

 private:
  Object* m_Owner;
};

// Waits for a task to end, however it ends.
struct TaskEnd : Awaiter<TaskEnd> {
  std::shared_ptr<TaskState> awaited;

  bool IsOver() const { return !awaited || !awaited->IsPending(); }
  void Enlist(std::shared_ptr<TaskState> task) const { awaited->AddWaiter(std::move(task)); }
};

}  // namespace detail

// A coroutine that starts at once. It may be dropped, kept, copied and awaited by several others; a failure
// that nobody awaits is logged. A default Task<> is already complete.
//
// Its owner is the Object it is a member of or, for a free or static function, a first parameter that points
// at one. It is cancelled when the owner is destroyed, and runs on while the owner is hidden. Take parameters
// by value, and never make a capturing lambda a coroutine.
template <class T>
class Task {
 public:
  using promise_type = detail::Promise<T, Task, false>;

  Task() = default;
  explicit Task(std::shared_ptr<detail::TaskResult<T>> state) : m_State(std::move(state)) {}

  bool IsDone() const { return !m_State || !m_State->IsPending(); }
  bool IsCancelled() const { return m_State && m_State->GetStatus() == TaskState::Status::Cancelled; }

  // Stops the task where it waits. Tasks that await it are cancelled with it; the one it awaits is not.
  void Cancel() const {
    if (m_State) m_State->Cancel();
  }

  // The result of a task that is done; throws what it threw.
  T Result() const {
    if (!IsDone()) throw std::logic_error("The task has not finished.");
    if (m_State) m_State->ThrowUnlessSucceeded();
    if constexpr (!std::is_void_v<T>) {
      if (!m_State) throw std::logic_error("The task was never started.");
      return *m_State->value;
    }
  }

  // Awaits the end of the task without sharing in its failure or cancellation.
  detail::TaskEnd Ended() const { return {{}, m_State}; }

  auto operator co_await() const {
    struct ResultAwaiter : detail::TaskEnd {
      Task task;
      T await_resume() const { return task.Result(); }
    };
    return ResultAwaiter{Ended(), *this};
  }

 private:
  std::shared_ptr<detail::TaskResult<T>> m_State;
};

// A task that also stops when its owner is deactivated or told to StopRoutines.
class Routine : public Task<> {
 public:
  using promise_type = detail::Promise<void, Routine, true>;
  using Task::Task;
};

// Turns a callback into a task. Copies share the task, and only the first answer counts.
template <class T = void>
class TaskSource {
 public:
  Task<T> GetTask() const { return Task<T>(m_State); }

  template <class... Value>
  void Complete(Value&&... value) const {
    if (!m_State->IsPending()) return;
    if constexpr (!std::is_void_v<T>) m_State->value.emplace(std::forward<Value>(value)...);
    m_State->Finish();
  }

 private:
  std::shared_ptr<detail::TaskResult<T>> m_State = std::make_shared<detail::TaskResult<T>>();
};

// Waits until every task has ended, then throws the first failure. A cancelled task counts as finished.
Task<> WhenAll(std::vector<Task<>> tasks);

}  // namespace orvane

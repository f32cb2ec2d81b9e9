#pragma once

#include <array>

#include "host/core/Object.h"
#include "host/core/Service.h"
#include "host/tasks/Waits.h"

namespace orvane {

// Resumes waiting tasks in the order they began to wait, and owns the tasks that have no other owner.
class Scheduler : public Service<Scheduler>, public Object {
 public:
  using Service::Find;

  struct Wait {
    std::shared_ptr<TaskState> task;
    int64_t firstFrame = 0;
    double dueTime = 0;
    bool isRealTime = false;
    detail::ConditionWait* condition = nullptr;  // Lives in the task's frame.
  };

  ~Scheduler() override { Retire(); }

  void Enlist(WaitPhase phase, Wait wait) { m_Waits[static_cast<int>(phase)].push_back(std::move(wait)); }
  void Run(WaitPhase phase);

  // A failure has until the end of its frame to be awaited.
  void WatchFailure(std::shared_ptr<TaskState> task) { m_Failures.push_back(std::move(task)); }
  void ReportFailures();

 private:
  std::array<std::vector<Wait>, 3> m_Waits;
  std::vector<std::shared_ptr<TaskState>> m_Failures;
};

}  // namespace orvane

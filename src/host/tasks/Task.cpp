/*
 * Joins tasks in two passes, so the failure thrown is the first in list order, not in time.
 */
#include "host/tasks/Task.h"

namespace orvane {

Task<> WhenAll(std::vector<Task<>> tasks) {
  for (const Task<>& task : tasks) co_await task.Ended();
  for (const Task<>& task : tasks) {
    if (!task.IsCancelled()) task.Result();
  }
}

}  // namespace orvane

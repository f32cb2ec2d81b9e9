#pragma once

#include <string>

#include "host/tasks/Task.h"

namespace orvane {

// For a level that cannot be built: logs why, gives back what its start cost, leaves the update in use for
// the next start, returns to the lobby and says so.
Task<> AbandonLevel(std::string reason);

}  // namespace orvane

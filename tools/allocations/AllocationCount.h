#pragma once

#include <cstddef>

namespace orvane {

// How often this thread has allocated.
size_t AllocationCount();

}  // namespace orvane

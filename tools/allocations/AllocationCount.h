#pragma once

#include <cstddef>

namespace orvane {

// How often this thread has allocated.
size_t AllocationCount();
// What the process holds of the heap.
size_t HeapBytes();

}  // namespace orvane

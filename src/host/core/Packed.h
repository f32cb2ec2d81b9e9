#pragma once

#include <cstddef>

namespace orvane {

// Base of small objects that the game walks in their thousands. Those of one size lie side by side, where the
// general heap would spread a chain of balls over a page for each. The memory is reused but never given back.
// For the main thread only, and for classes with a virtual destructor.
class Packed {
 public:
  static void* operator new(size_t size);
  static void operator delete(void* memory, size_t size) noexcept;
};

}  // namespace orvane

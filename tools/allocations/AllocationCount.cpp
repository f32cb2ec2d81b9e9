/*
 * Counts allocations per thread by replacing the global operator new, or through the sanitizer's
 * malloc hook, which also sees direct calls of malloc.
 */
#include "allocations/AllocationCount.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {

thread_local size_t t_Count = 0;

}  // namespace

size_t orvane::AllocationCount() { return t_Count; }

// The sanitizer needs its own operator new, and offers a hook instead.
#if __has_feature(address_sanitizer)
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t) { ++t_Count; }
extern "C" size_t __sanitizer_get_current_allocated_bytes();

size_t orvane::HeapBytes() { return __sanitizer_get_current_allocated_bytes(); }
#else
// Large blocks that malloc maps on their own are missing from uordblks, so hblkhd is added for
// them.
size_t orvane::HeapBytes() { return mallinfo2().uordblks + mallinfo2().hblkhd; }

void* operator new(size_t size) {
  ++t_Count;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
#endif

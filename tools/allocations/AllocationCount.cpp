#include "allocations/AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t t_Count = 0;

}  // namespace

size_t orvane::AllocationCount() { return t_Count; }

// The sanitizer needs its own operator new, and offers a hook instead.
#if __has_feature(address_sanitizer)
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t) { ++t_Count; }
#else
void* operator new(size_t size) {
  ++t_Count;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
#endif

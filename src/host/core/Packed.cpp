/*
 * Serves sizes up to kLargest from free lists, one for each number of grains, and passes larger
 * ones to the general heap. An empty list is refilled by cutting a 32 KiB row of a 2 MiB block
 * into equal cells. Deleting puts a cell back on the list that its size selects, so that size must
 * match the allocation's.
 */
#include "host/core/Packed.h"

#include <sys/mman.h>

#include <new>

namespace orvane {
namespace {

constexpr size_t kGrain = alignof(std::max_align_t);
// The sanitizer must see every object come and go.
constexpr size_t kLargest = __has_feature(address_sanitizer) ? 0 : 1024;
constexpr size_t kRowBytes = size_t{32} << 10;
constexpr size_t kHugePageBytes = size_t{2} << 20;

struct FreeCell {
  FreeCell* next;
};

// Plain data, so that objects with static storage can outlive everything else.
FreeCell* g_FreeCells[kLargest / kGrain + 1];
std::byte* g_NextRow = nullptr;
std::byte* g_PageEnd = nullptr;

size_t GrainsOf(size_t size) { return (size + kGrain - 1) / kGrain; }

std::byte* TakeRow() {
  // Both pointers start null, so the first call allocates too. A block holds exactly 64 rows, so
  // the two always meet.
  if (g_NextRow == g_PageEnd) {
    g_NextRow = static_cast<std::byte*>(::operator new(kHugePageBytes, std::align_val_t{kHugePageBytes}));
    g_PageEnd = g_NextRow + kHugePageBytes;
    madvise(g_NextRow, kHugePageBytes, MADV_HUGEPAGE);  // Only a hint.
  }
  g_NextRow += kRowBytes;
  return g_NextRow - kRowBytes;
}

}  // namespace

void* Packed::operator new(size_t size) {
  if (size > kLargest) return ::operator new(size);
  FreeCell*& first = g_FreeCells[GrainsOf(size)];
  if (!first) {
    // With 16-byte grains, 40 bytes take 3 grains, a 48-byte cell, and a row holds 682.
    const size_t cellBytes = GrainsOf(size) * kGrain;
    std::byte* row = TakeRow();
    // Runs backwards so that the lowest address ends up first and new objects follow one another
    // in memory.
    for (size_t cell = kRowBytes / cellBytes; cell-- > 0;)
      first = new (row + cell * cellBytes) FreeCell{first};
  }
  FreeCell* cell = first;
  first = cell->next;
  return cell;
}

void Packed::operator delete(void* memory, size_t size) noexcept {
  if (size > kLargest) return ::operator delete(memory);
  FreeCell*& first = g_FreeCells[GrainsOf(size)];
  first = new (memory) FreeCell{first};
}

}  // namespace orvane

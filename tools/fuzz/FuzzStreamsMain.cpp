// mkdir /tmp/corpus && orvane-fuzz-streams -max_total_time=300 /tmp/corpus tests/data/streams
// tests/data/stream-corpus

#include <cstdlib>

#include "fuzz/StreamCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  if (!orvane::IsHandledSoundly({data, size})) std::abort();
  return 0;
}

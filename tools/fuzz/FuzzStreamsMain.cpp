// mkdir /tmp/corpus && orvane-fuzz-streams -max_total_time=300 /tmp/corpus tests/data/streams
// tests/data/stream-corpus

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz/StreamCheck.h"

constexpr const char* kUsage =
    "usage: orvane-fuzz-streams [-max_total_time=SECONDS] [FLAG]... CORPUS [SEEDS]...\n"
    "Feeds the stream decoder damaged streams until one is mishandled, which it keeps as crash-*.\n"
    "-help=1 lists the fuzzer's own flags.\n";

// The fuzzer's own flags are "-name=value"; these would otherwise start a run.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  for (int i = 1; i < *argc; ++i) {
    const std::string_view word = (*argv)[i];
    if (word == "-h" || word == "--help") {
      std::fputs(kUsage, stdout);
      std::exit(0);
    }
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  if (!orvane::IsHandledSoundly({data, size})) std::abort();
  return 0;
}

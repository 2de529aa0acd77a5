// Key streams never break the viewer: the input is read as keystrokes typed
// over time (tests/reliability/key_stream.h) and every turn of the main loop
// is checked against what the accepted keys imply (session_checker.h).
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/reliability/key_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const reliability::CheckedRun run =
      reliability::RunKeyStream(reliability::DecodeKeyStream(data, size));
  if (!run.failure.empty()) {
    std::fprintf(stderr, "keys_fuzzer: %s\n", run.failure.c_str());
    std::abort();
  }
  return 0;
}

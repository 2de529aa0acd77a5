// Whether a few bytes are all zero, tested a double word at a time: a blank
// glyph, or pixels of background (colour 0), skipped with one test instead of
// one per byte, which a slow CPU feels.
#pragma once

#include <stdint.h>

namespace viewer {

template <uint16_t kCount>
[[gnu::always_inline]] inline bool AllZero(const uint8_t* bytes) {
  static_assert(kCount % 4 == 0, "whole double words");
  uint32_t words[kCount / 4];
  __builtin_memcpy(words, bytes, sizeof words);
  uint32_t any = 0;
  // Inlined and unrolled: the point is a test cheaper than a loop or a call.
#pragma GCC unroll 4
  for (const uint32_t word : words) any |= word;
  return any == 0;
}

}  // namespace viewer

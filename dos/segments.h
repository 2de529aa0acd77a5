// The program's own data segment (DS = ES = SS = CS, set by the start-up code).
#pragma once

#include <stdint.h>

namespace dos {

inline uint16_t DataSegment() {
  uint16_t segment;
  asm("movw %%ds, %w0" : "=r"(segment));
  return segment;
}

}  // namespace dos

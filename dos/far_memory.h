// Reads outside the program segment through FS. FS is loaded on every read:
// the compiler never uses it, and nothing has to be assumed about what a BIOS
// call leaves there.
#pragma once

#include <stdint.h>

namespace dos {

// T is uint8_t or uint16_t; the register named for it sets the access width.
template <typename T>
inline T FarRead(uint16_t segment, uint32_t offset) {
  T value;
  asm volatile("movw %w[segment], %%fs\n\tmov %%fs:(%k[offset]), %[value]"
               : [value] "=q"(value)
               : [segment] "r"(segment), [offset] "r"(offset)
               : "memory");
  return value;
}

}  // namespace dos

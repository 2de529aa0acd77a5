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

// Copies count bytes from segment:offset on into bytes (in DS, which is also
// ES): whole double words first, then the last 0-3 bytes, since an emulator
// counts each turn of a string move as an instruction.
inline void FarCopy(uint16_t segment, uint32_t offset, uint8_t* bytes, uint16_t count) {
  uint32_t source = offset;
  uint32_t destination = static_cast<uint16_t>(reinterpret_cast<uintptr_t>(bytes));
  uint32_t dwords = count >> 2;
  uint32_t rest = count & 3u;
  asm volatile(
      "movw %w[segment], %%fs\n\t"
      "rep movsl %%fs:(%%esi), %%es:(%%edi)\n\t"
      "movl %[rest], %%ecx\n\t"
      "rep movsb %%fs:(%%esi), %%es:(%%edi)"
      : "+S"(source), "+D"(destination), "+c"(dwords)
      : [segment] "r"(segment), [rest] "r"(rest)
      : "memory");
}

}  // namespace dos

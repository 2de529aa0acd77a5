// Software interrupts into the BIOS and DOS, with the registers they take and
// give back.
#pragma once

#include <stdint.h>

namespace dos {

struct Registers {
  uint16_t ax = 0, bx = 0, cx = 0, dx = 0, si = 0, di = 0;
};

// Raises interrupt `number` with the registers given and stores what the
// handler leaves in them. ES:DI buffers need nothing more: ES = DS throughout.
// BP is saved around the call, since some video BIOSes do not keep it.
// Returns the carry flag, the error signal of DOS functions.
template <uint8_t number>
inline bool CallInterrupt(Registers& r) {
  bool carry;
  asm volatile("push %%bp\n\tint %[number]\n\tpop %%bp"
               : "+a"(r.ax), "+b"(r.bx), "+c"(r.cx), "+d"(r.dx), "+S"(r.si), "+D"(r.di),
                 "=@ccc"(carry)
               : [number] "i"(number)
               : "memory");
  return carry;
}

inline constexpr uint8_t kVideoBios = 0x10;
inline constexpr uint8_t kDos = 0x21;

}  // namespace dos

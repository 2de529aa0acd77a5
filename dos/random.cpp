// The random source: a 32-bit linear congruential generator seeded from the
// BIOS tick count, the time of day. Only 32-bit arithmetic, no 64-bit division.
#include <stdint.h>

#include "dos/bios_clock.h"
#include "platform/platform.h"

namespace platform {
namespace {

uint32_t state;

// The high half of the state: the low bits of such a generator repeat quickly.
uint16_t Next16() {
  state = state * 1103515245u + 12345u;
  return static_cast<uint16_t>(state >> 16);
}

}  // namespace

void SeedRandom() {
  state = dos::BiosTicks();
}

uint16_t RandomBelow(uint16_t n) {
  // Draws past the largest multiple of n are drawn again, so that every
  // result is equally likely.
  uint32_t limit = 0x10000u - 0x10000u % n;
  uint16_t r;
  do r = Next16();
  while (r >= limit);
  return r % n;
}

}  // namespace platform

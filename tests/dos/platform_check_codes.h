// What PLATCHK.EXE and the test that runs it agree on: the exit codes of its
// checks and the picture it draws.
#pragma once

#include <stdint.h>

inline constexpr uint8_t kFirstCheck = 10;
inline constexpr const char* kCheckNames[] = {
    "memory from DOS", "memory functions",       "delay against the BIOS tick", "random range",
    "VBE signature",   "spans through window A", "picture through window A",
};

// The palette index of pixel (x, y) of the test picture: stripes that cross
// every bank boundary at a different phase.
inline uint8_t TestPixelAt(uint16_t x, uint16_t y) {
  return static_cast<uint8_t>(x + 3 * y);
}

// The DAC colour (6-bit red, green, blue) that the check program gives palette
// entry i: a different one for every entry.
struct TestColour {
  uint8_t red, green, blue;
};
inline TestColour TestColourOf(uint8_t i) {
  return {static_cast<uint8_t>(i >> 2), static_cast<uint8_t>((i & 3) * 21),
          static_cast<uint8_t>(63 - (i >> 2))};
}

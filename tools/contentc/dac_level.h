// The DAC keeps 6-bit levels (0-63); PNG palettes keep 8-bit values. The two
// conversions round to nearest, so every 6-bit level survives 6 -> 8 -> 6.
#pragma once

#include <stdint.h>

inline uint8_t DacToByte(uint8_t level) {
  return static_cast<uint8_t>((level * 255 + 31) / 63);
}
inline uint8_t ByteToDac(uint8_t value) {
  return static_cast<uint8_t>((value * 63 + 127) / 255);
}

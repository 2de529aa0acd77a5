// The DAC keeps 6-bit colour levels (0-63); pictures, screens and PNG palettes
// keep 8-bit values. Both conversions round to nearest, so 0 stays 0, 63
// becomes 255, and every 6-bit level survives 6 -> 8 -> 6.
#pragma once

#include <cstdint>

namespace pack {

constexpr uint8_t DacTo8Bit(uint8_t level) {
  return static_cast<uint8_t>((level * 255 + 31) / 63);
}

constexpr uint8_t DacFrom8Bit(uint8_t value) {
  return static_cast<uint8_t>((value * 63 + 127) / 255);
}

}  // namespace pack

// The DAC's 6-bit colour components as 8-bit values for pictures and screens:
// 0 stays 0, 63 becomes 255, rounded to nearest in between.
#pragma once

#include <cstdint>

namespace front {

constexpr uint8_t DacTo8Bit(uint8_t v) {
  return static_cast<uint8_t>((v * 255 + 31) / 63);
}

}  // namespace front

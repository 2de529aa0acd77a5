// The BIOS clock: the tick count since midnight in the BIOS data area, which
// the timer interrupt advances about 18.2 times a second (every 54.925 ms).
#pragma once

#include <stdint.h>

#include "platform/platform.h"

namespace dos {

inline constexpr uint16_t kBiosDataSegment = 0x0040;
inline constexpr uint16_t kTickCountLow = 0x006C;
inline constexpr uint16_t kTickCountHigh = 0x006E;

inline uint32_t BiosTicks() {
  uint16_t low = platform::ReadFarWord(kBiosDataSegment, kTickCountLow);
  uint16_t high = platform::ReadFarWord(kBiosDataSegment, kTickCountHigh);
  return static_cast<uint32_t>(high) << 16 | low;
}

}  // namespace dos

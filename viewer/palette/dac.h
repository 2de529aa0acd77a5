// The adapter's colour look-up table (DAC): 256 entries of red, green and
// blue, 6-bit each, reached through the VGA DAC ports.
#pragma once

#include <stdint.h>

namespace viewer {

inline constexpr uint16_t kDacReadIndex = 0x3C7;
inline constexpr uint16_t kDacWriteIndex = 0x3C8;
inline constexpr uint16_t kDacData = 0x3C9;

// A whole palette: entry i at bytes 3i (red), 3i + 1 (green), 3i + 2 (blue),
// the order in which the data port streams it.
inline constexpr uint16_t kPaletteEntries = 256;
inline constexpr uint16_t kPaletteBytes = 3 * kPaletteEntries;

// Each selects its own index; none relies on the advance left by another.
void SetDacEntry(uint8_t index, uint8_t red, uint8_t green, uint8_t blue);
void GetDacEntry(uint8_t index, uint8_t& red, uint8_t& green, uint8_t& blue);

// All 256 entries into a kPaletteBytes buffer, with interrupts masked.
void ReadDac(uint8_t* buffer);

}  // namespace viewer

// The VESA BIOS Extension (VBE 1.2) of the virtual adapter: the information
// that functions 00h (controller information) and 01h (mode information) give,
// and the video BIOS ROM at C000:0000 that holds the OEM string and the mode
// list the controller information points to.
#pragma once

#include <cstdint>

#include "machine/address_space.h"
#include "machine/pc.h"

namespace machine::vbe {

inline constexpr uint16_t kSuccess = 0x004F;
inline constexpr uint16_t kFailed = 0x014F;
inline constexpr uint16_t kRomSegment = 0xC000;
inline constexpr uint32_t kVramSize = 1 << 20;

// Writes the ROM's header, OEM string and mode list (ended by FFFFh).
void InstallRom(AddressSpace& address_space, const Config& config);

// The listed mode with that number, or nullptr.
const VideoMode* FindMode(const Config& config, uint16_t number);

// Fills the 256-byte controller information block.
void FillControllerInfo(uint8_t* block);
// Fills the 256-byte mode information block of a listed mode.
void FillModeInfo(const VideoMode& mode, uint16_t granularity_kb, uint8_t* block);

}  // namespace machine::vbe

// The VBE records and the three VBE calls that fill them or set a mode.
// Only the fields named below are read; offsets are those of the VBE records.
#pragma once

#include <stdint.h>

namespace viewer {

inline constexpr uint16_t kVbeBlockBytes = 256;
inline constexpr uint16_t kVbeSuccess = 0x004F;

// VbeInfoBlock fields.
inline constexpr uint16_t kVbeSignature = 0x00;  // "VESA", 4 bytes
inline constexpr uint16_t kVideoModePtr = 0x0E;  // far pointer: offset, segment
inline constexpr uint16_t kModeListEnd = 0xFFFF;

// ModeInfoBlock fields.
inline constexpr uint16_t kWinGranularity = 0x04;  // KB
inline constexpr uint16_t kXResolution = 0x12;
inline constexpr uint16_t kYResolution = 0x14;
inline constexpr uint16_t kBitsPerPixel = 0x19;  // one byte

// Filled once by GetVbeInfo and never written again: the mode list that
// VideoModePtr points to may lie inside it.
extern uint8_t VbeInfoBlock[kVbeBlockBytes];
// Holds the information of the mode last asked for.
extern uint8_t ModeInfoBlock[kVbeBlockBytes];

// Each returns the VBE status word of its call.
uint16_t GetVbeInfo(uint8_t* info);
uint16_t GetModeInfo(uint8_t* info, uint16_t mode);
uint16_t SetVbeMode(uint16_t mode);

// True when the VbeInfoBlock starts with "VESA".
bool HasVbeSignature();

// The little-endian 16-bit field at offset of a VBE record.
uint16_t RecordWord(const uint8_t* record, uint16_t offset);

}  // namespace viewer

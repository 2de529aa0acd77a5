// Where the BIOS keeps its state in the BIOS data area (segment 0040h), as on
// an IBM PC/AT compatible.
#pragma once

#include <cstdint>

namespace machine::bda {

inline constexpr uint16_t kSegment = 0x0040;

inline constexpr uint16_t kKeyboardHead = 0x1A;         // word: next keystroke to take
inline constexpr uint16_t kKeyboardTail = 0x1C;         // word: where the next one goes
inline constexpr uint16_t kKeyboardBuffer = 0x1E;       // 16 words
inline constexpr uint16_t kVideoMode = 0x49;            // byte: current BIOS video mode
inline constexpr uint16_t kScreenColumns = 0x4A;        // word
inline constexpr uint16_t kCursorPosition = 0x50;       // page 0: column byte, row byte
inline constexpr uint16_t kTimerTicks = 0x6C;           // dword: ticks since midnight
inline constexpr uint16_t kTimerMidnight = 0x70;        // byte: set when the count wrapped
inline constexpr uint16_t kScreenRowsMinus1 = 0x84;     // byte
inline constexpr uint16_t kKeyboardBufferStart = 0x80;  // word: offset of the buffer
inline constexpr uint16_t kKeyboardBufferEnd = 0x82;    // word: offset just past it

}  // namespace machine::bda

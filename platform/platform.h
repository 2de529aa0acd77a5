// The operations of the PC that the viewer uses, one plain function each.
//
// The viewer reaches the world only through this header. Each function is one
// BIOS call, port access, memory access or runtime service of a real-mode DOS
// PC with a VBE adapter. They are bound at link time: the host build links the
// virtual PC (machine/), the DOS build a real-mode layer, the web build a
// browser layer. Nothing here may need exceptions, RTTI or a C++ runtime.
#pragma once

#include <stdint.h>

namespace platform {

// --- Video BIOS, interrupt 10h. Each VBE call returns AX as the BIOS leaves it
// (004Fh = supported and successful).

// VBE 4F00h: controller information into a 256-byte block (ES:DI). The block is
// not pre-set with a "VBE2" request signature.
uint16_t VbeControllerInfo(uint8_t* block);
// VBE 4F01h: information of mode (CX) into a 256-byte block (ES:DI).
uint16_t VbeModeInfo(uint16_t mode, uint8_t* block);
// VBE 4F02h: set mode (BX), passed as given.
uint16_t VbeSetMode(uint16_t mode);
// VBE 4F05h subfunction 00h for window A (BX = 0000h): position (DX) in
// WinGranularity units.
uint16_t VbeSetWindowA(uint16_t position);
// BIOS set video mode, AH = 00h, AL = mode.
void BiosSetMode(uint8_t mode);

// --- Real-mode memory: the 16-bit word at segment:offset (little-endian).
uint16_t ReadFarWord(uint16_t segment, uint16_t offset);

// --- Window A, the 64 KB at A000:0000.
uint8_t WindowRead(uint16_t offset);
void WindowWrite(uint16_t offset, uint8_t value);
// Spans of window A: count bytes from offset on, within the window
// (offset + count <= 10000h), copied to or from bytes, or all set to value:
// the same as count single reads or writes, at the cost of a string move.
void WindowReadSpan(uint16_t offset, uint8_t* bytes, uint16_t count);
void WindowWriteSpan(uint16_t offset, const uint8_t* bytes, uint16_t count);
void WindowFill(uint16_t offset, uint8_t value, uint16_t count);

// --- I/O ports (3C7h, 3C8h, 3C9h, 3DAh).
uint8_t PortIn(uint16_t port);
void PortOut(uint16_t port, uint8_t value);

// --- Maskable hardware interrupts (CLI / STI).
void DisableInterrupts();
void EnableInterrupts();

// --- DOS, interrupt 21h function 07h: direct console input without echo.
// Waits for a byte; an extended key gives 0, then its scan code.
uint8_t DosDirectInput();

// --- Runtime services.

// Starts the services below; called once, first thing.
void StartRuntime();
// Busy delay of ms milliseconds.
void DelayMs(uint16_t ms);
// Seeds the random source from the time of day.
void SeedRandom();
// A uniformly distributed integer r with 0 <= r < n (n >= 1).
uint16_t RandomBelow(uint16_t n);
// Total free memory available for allocation, in bytes.
uint32_t FreeMemory();
// A block of at least bytes bytes, held until the process ends.
void* Allocate(uint16_t bytes);
// Writes text and a line end (CR, LF) onto the text screen at the cursor.
void ConsoleLine(const char* text);

}  // namespace platform

// PLATCHK.EXE: a stand-in for the viewer that checks the DOS platform layer
// from inside DOS. It runs the checks below in order and exits with the number
// of the first that fails (and its name on the text screen), or shows a test
// picture in 640x480x8 with a palette of its own and, after a space, exits
// with 0.
#include <stdint.h>
#include <string.h>

#include "dos/bios_clock.h"
#include "platform/platform.h"
#include "tests/dos/platform_check_codes.h"
#include "viewer/viewer.h"

namespace {

using namespace platform;

bool MemoryComesFromDos() {
  uint32_t before = FreeMemory();
  auto* a = static_cast<uint8_t*>(Allocate(960));
  auto* b = static_cast<uint8_t*>(Allocate(384));
  if (a == nullptr || b == nullptr || b < a + 960) return false;
  memset(a, 0x11, 960);
  memset(b, 0x22, 384);
  // DOS takes the blocks and a control block of 16 bytes for each.
  return a[959] == 0x11 && b[0] == 0x22 && before >= 400000 &&
         FreeMemory() == before - 960 - 384 - 2 * 16;
}

bool MemoryFunctionsWork() {
  uint8_t bytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  memmove(bytes + 2, bytes, 5);  // overlapping upwards
  const uint8_t up[8] = {1, 2, 1, 2, 3, 4, 5, 8};
  if (memcmp(bytes, up, 8) != 0) return false;
  memmove(bytes, bytes + 3, 5);  // overlapping downwards
  const uint8_t down[8] = {2, 3, 4, 5, 8, 4, 5, 8};
  return memcmp(bytes, down, 8) == 0 && memcmp(up, down, 8) < 0;
}

// 550 ms are ten ticks of the BIOS clock.
bool DelayKeepsTime() {
  uint32_t start = dos::BiosTicks();
  while (dos::BiosTicks() == start) {
  }
  start = dos::BiosTicks();
  DelayMs(550);
  uint32_t ticks = dos::BiosTicks() - start;
  return ticks >= 9 && ticks <= 11;
}

bool RandomCoversRange() {
  SeedRandom();
  constexpr uint16_t kRange = 17;
  bool seen[kRange] = {};
  for (uint16_t i = 0; i < 2000; ++i) {
    uint16_t r = RandomBelow(kRange);
    if (r >= kRange) return false;
    seen[r] = true;
  }
  for (bool s : seen) {
    if (!s) return false;
  }
  return RandomBelow(1) == 0;
}

bool VbeIsThere() {
  uint8_t info[256];
  VbeControllerInfo(info);
  return memcmp(info, "VESA", 4) == 0;
}

void LoadTestPalette() {
  PortOut(0x3C8, 0);
  for (int i = 0; i < 256; ++i) {
    TestColour c = TestColourOf(static_cast<uint8_t>(i));
    PortOut(0x3C9, c.red);
    PortOut(0x3C9, c.green);
    PortOut(0x3C9, c.blue);
  }
}

// Moves the window to bank b of 64 KB.
void ShowBank(uint16_t bank, uint16_t granularity_kb) {
  VbeSetWindowA(static_cast<uint16_t>(bank * 64 / granularity_kb));
}

uint16_t GranularityKb() {
  uint8_t mode_info[256];
  VbeModeInfo(0x0101, mode_info);
  return static_cast<uint16_t>(mode_info[4] | mode_info[5] << 8);
}

// In the first two banks: a fill, then the test picture in spans of 1 to 37
// bytes (every remainder of a double word, the last span ending at the end of
// the window), each read back through single reads and through spans.
bool SpansMoveThroughWindow() {
  const uint16_t granularity_kb = GranularityKb();
  if (VbeSetMode(0x0101) != 0x004F || granularity_kb == 0) return false;
  uint8_t bytes[64];
  for (uint16_t bank = 0; bank < 2; ++bank) {
    ShowBank(bank, granularity_kb);
    for (uint32_t at = 0; at < 0x10000; at += 4000) {
      const uint16_t count = static_cast<uint16_t>(at + 4000 > 0x10000 ? 0x10000 - at : 4000);
      WindowFill(static_cast<uint16_t>(at), static_cast<uint8_t>(0xA5 + bank), count);
    }
    if (WindowRead(0) != 0xA5 + bank || WindowRead(0xFFFF) != 0xA5 + bank) return false;
    uint16_t length = 1;
    for (uint32_t at = 0; at < 0x10000; at += length, length = length % 37 + 1) {
      const uint16_t count = static_cast<uint16_t>(at + length > 0x10000 ? 0x10000 - at : length);
      for (uint16_t i = 0; i < count; ++i) {
        const uint32_t address = (uint32_t{bank} << 16) + at + i;
        bytes[i] =
            TestPixelAt(static_cast<uint16_t>(address % 640), static_cast<uint16_t>(address / 640));
      }
      WindowWriteSpan(static_cast<uint16_t>(at), bytes, count);
      uint8_t back[64];
      WindowReadSpan(static_cast<uint16_t>(at), back, count);
      if (memcmp(back, bytes, count) != 0) return false;
      for (uint16_t i = 0; i < count; ++i) {
        if (WindowRead(static_cast<uint16_t>(at + i)) != bytes[i]) return false;
      }
    }
  }
  return true;
}

// Fills the 640x480 screen with TestPixelAt through every bank of the window,
// then reads it all back.
bool PictureDrawnThroughWindow() {
  uint8_t mode_info[256];
  VbeModeInfo(0x0101, mode_info);
  uint16_t granularity_kb = static_cast<uint16_t>(mode_info[4] | mode_info[5] << 8);
  if (VbeSetMode(0x0101) != 0x004F || granularity_kb == 0) return false;
  LoadTestPalette();
  for (int pass = 0; pass < 2; ++pass) {
    for (uint32_t address = 0; address < 640u * 480u; ++address) {
      uint16_t offset = static_cast<uint16_t>(address);
      if (offset == 0) VbeSetWindowA(static_cast<uint16_t>((address >> 16) * 64 / granularity_kb));
      uint8_t expected =
          TestPixelAt(static_cast<uint16_t>(address % 640), static_cast<uint16_t>(address / 640));
      if (pass == 0) {
        WindowWrite(offset, expected);
      } else if (WindowRead(offset) != expected) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace

uint8_t ViewerMain() {
  StartRuntime();
  bool (*const checks[])() = {MemoryComesFromDos,       MemoryFunctionsWork, DelayKeepsTime,
                              RandomCoversRange,        VbeIsThere,          SpansMoveThroughWindow,
                              PictureDrawnThroughWindow};
  uint8_t number = kFirstCheck;
  for (auto check : checks) {
    if (!check()) {
      BiosSetMode(0x03);
      ConsoleLine(kCheckNames[number - kFirstCheck]);
      return number;
    }
    ++number;
  }
  while (DosDirectInput() != ' ') {
  }
  BiosSetMode(0x03);
  ConsoleLine("platform check passed");
  return 0;
}

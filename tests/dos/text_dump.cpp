// TEXTDUMP.EXE: writes what the 80x25 colour text screen shows to SCREEN.TXT,
// one line per screen row with its trailing blanks cut, so that a test can
// read what a program put on the screen (not on its standard output).
#include <stdint.h>

#include "dos/interrupt.h"
#include "platform/platform.h"
#include "viewer/viewer.h"

namespace {

constexpr uint16_t kTextSegment = 0xB800;
constexpr uint16_t kColumns = 80;
constexpr uint16_t kRows = 25;

char screen[kRows * (kColumns + 2)];

uint16_t Offset(const void* p) {
  return static_cast<uint16_t>(reinterpret_cast<uintptr_t>(p));
}

// Each cell is a character word: the character, then its attribute.
uint16_t CollectScreen() {
  uint16_t length = 0;
  for (uint16_t row = 0; row < kRows; ++row) {
    uint16_t line_end = length;
    for (uint16_t column = 0; column < kColumns; ++column) {
      uint16_t cell = platform::ReadFarWord(kTextSegment, (row * kColumns + column) * 2);
      char c = static_cast<char>(cell & 0xFF);
      screen[length++] = c;
      if (c != ' ' && c != '\0') line_end = length;
    }
    length = line_end;
    screen[length++] = '\r';
    screen[length++] = '\n';
  }
  return length;
}

}  // namespace

uint8_t ViewerMain() {
  uint16_t length = CollectScreen();
  static const char kName[] = "SCREEN.TXT";
  dos::Registers create{.ax = 0x3C00, .cx = 0, .dx = Offset(kName)};
  if (dos::CallInterrupt<dos::kDos>(create)) return 1;
  dos::Registers write{.ax = 0x4000, .bx = create.ax, .cx = length, .dx = Offset(screen)};
  bool failed = dos::CallInterrupt<dos::kDos>(write) || write.ax != length;
  dos::Registers close{.ax = 0x3E00, .bx = create.ax};
  failed = dos::CallInterrupt<dos::kDos>(close) || failed;
  return failed ? 1 : 0;
}

// TICKMARK.EXE: at each of 91 ticks of the BIOS clock (5 emulated seconds) the
// character at the top left of the text screen changes, so that a recording
// of the screen shows how fast the emulator's clock runs against the wall
// clock. One byte written directly into the text screen is one change of the
// picture; the cursor is hidden, and left so, as its blinking would be
// changes as well.
#include <stdint.h>

#include "dos/bios_clock.h"
#include "dos/interrupt.h"

namespace {

constexpr uint16_t kMarks = 91;
constexpr uint16_t kTextScreenSegment = 0xB800;

uint32_t NextTick(uint32_t after) {
  uint32_t now;
  do now = dos::BiosTicks();
  while (now == after);
  return now;
}

void ShowAtTopLeft(char c) {
  asm volatile("movw %w[segment], %%gs\n\tmovb %b[c], %%gs:0"
               :
               : [segment] "r"(kTextScreenSegment), [c] "q"(c)
               : "memory");
}

}  // namespace

uint8_t ViewerMain() {
  dos::Registers hide_cursor{.ax = 0x0100, .cx = 0x2000};
  dos::CallInterrupt<dos::kVideoBios>(hide_cursor);
  uint32_t tick = NextTick(dos::BiosTicks());
  for (uint16_t mark = 1; mark <= kMarks; ++mark) {
    tick = NextTick(tick);
    ShowAtTopLeft(static_cast<char>('A' + mark % 26));
  }
  return 0;
}

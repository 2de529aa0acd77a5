// The console: text output through the BIOS teletype onto the text screen at
// the cursor (not DOS standard output, which may be redirected), and DOS
// direct console input.
#include <stdint.h>

#include "dos/interrupt.h"
#include "platform/platform.h"

namespace platform {
namespace {

void Teletype(char c) {
  constexpr uint16_t kActivePage = 0x0062;  // BIOS data area byte
  dos::Registers r{.ax = static_cast<uint16_t>(0x0E00 | static_cast<uint8_t>(c)),
                   .bx = static_cast<uint16_t>((ReadFarWord(0x0040, kActivePage) & 0x00FF) << 8)};
  dos::CallInterrupt<dos::kVideoBios>(r);
}

}  // namespace

void ConsoleLine(const char* text) {
  while (*text != '\0') Teletype(*text++);
  Teletype('\r');
  Teletype('\n');
}

uint8_t DosDirectInput() {
  dos::Registers r{.ax = 0x0700};
  dos::CallInterrupt<dos::kDos>(r);
  return static_cast<uint8_t>(r.ax);
}

}  // namespace platform

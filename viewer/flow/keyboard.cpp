#include "viewer/flow/keyboard.h"

#include "platform/platform.h"

namespace viewer {

namespace {

constexpr uint16_t kBiosDataSegment = 0x0040;
constexpr uint16_t kKeyboardHead = 0x001A;  // where the BIOS takes the next key
constexpr uint16_t kKeyboardTail = 0x001C;  // where the next key will be stored

}  // namespace

// Interrupts stay off across both reads so the keyboard interrupt cannot move
// the tail in between.
uint8_t KeyAvailable() {
  platform::DisableInterrupts();
  const uint16_t head = platform::ReadFarWord(kBiosDataSegment, kKeyboardHead);
  const uint16_t tail = platform::ReadFarWord(kBiosDataSegment, kKeyboardTail);
  platform::EnableInterrupts();
  return head != tail ? 1 : 0;
}

uint8_t ReadRawKey() {
  return platform::DosDirectInput();
}

}  // namespace viewer

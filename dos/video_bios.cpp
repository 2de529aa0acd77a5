// Video BIOS calls of interrupt 10h: the VBE functions 4F00h, 4F01h, 4F02h and
// 4F05h, and the classic set-mode function.
#include <stdint.h>

#include "dos/interrupt.h"
#include "platform/platform.h"

namespace platform {
namespace {

uint16_t Vbe(dos::Registers r) {
  dos::CallInterrupt<dos::kVideoBios>(r);
  return r.ax;
}

// A near pointer is the offset in DS, which is also ES.
uint16_t Offset(const uint8_t* block) {
  return static_cast<uint16_t>(reinterpret_cast<uintptr_t>(block));
}

}  // namespace

uint16_t VbeControllerInfo(uint8_t* block) {
  return Vbe({.ax = 0x4F00, .di = Offset(block)});
}

uint16_t VbeModeInfo(uint16_t mode, uint8_t* block) {
  return Vbe({.ax = 0x4F01, .cx = mode, .di = Offset(block)});
}

uint16_t VbeSetMode(uint16_t mode) {
  return Vbe({.ax = 0x4F02, .bx = mode});
}

uint16_t VbeSetWindowA(uint16_t position) {
  return Vbe({.ax = 0x4F05, .bx = 0x0000, .dx = position});
}

void BiosSetMode(uint8_t mode) {
  Vbe({.ax = mode});
}

}  // namespace platform

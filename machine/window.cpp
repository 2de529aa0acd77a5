// Window A banking: see window.h.
#include "machine/window.h"

namespace machine {

bool Window::Move(uint16_t position, uint32_t vram_size) {
  if (uint64_t{position} * granularity_bytes_ >= vram_size) return false;
  position_ = position;
  return true;
}

}  // namespace machine

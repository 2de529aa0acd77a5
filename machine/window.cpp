// Window A banking: see window.h.
#include "machine/window.h"

namespace machine {

bool Window::Move(uint16_t position, uint32_t vram_size) {
  if (uint64_t{position} * granularity_bytes_ >= vram_size) return false;
  position_ = position;
  return true;
}

uint8_t Window::Read(const std::vector<uint8_t>& vram, uint16_t offset) const {
  const uint32_t address = Address(offset);
  return address < vram.size() ? vram[address] : 0xFF;
}

void Window::Write(std::vector<uint8_t>& vram, uint16_t offset, uint8_t value) const {
  const uint32_t address = Address(offset);
  if (address < vram.size()) vram[address] = value;
}

}  // namespace machine

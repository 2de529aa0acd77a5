// Window A of the VBE adapter: the 64 KB at A000:0000 shows display memory from
// position x WinGranularity on. Reads and writes past the end of the 1 MB of
// display memory reach nothing (reads give FFh, as an open bus).
#pragma once

#include <cstdint>
#include <vector>

namespace machine {

class Window {
 public:
  explicit Window(uint16_t granularity_kb) : granularity_bytes_(uint32_t{granularity_kb} * 1024) {}

  uint16_t position() const { return position_; }
  // False (and no move) when the position lies past the end of display memory.
  bool Move(uint16_t position, uint32_t vram_size);

  // Inline: every pixel the viewer draws or reads passes here.
  uint8_t Read(const std::vector<uint8_t>& vram, uint16_t offset) const {
    const uint32_t address = Address(offset);
    return address < vram.size() ? vram[address] : 0xFF;
  }
  void Write(std::vector<uint8_t>& vram, uint16_t offset, uint8_t value) const {
    const uint32_t address = Address(offset);
    if (address < vram.size()) vram[address] = value;
  }

 private:
  uint32_t Address(uint16_t offset) const { return position_ * granularity_bytes_ + offset; }

  uint32_t granularity_bytes_;
  uint16_t position_ = 0;
};

}  // namespace machine

// Window A of the VBE adapter: the 64 KB at A000:0000 shows display memory from
// position x WinGranularity on. Reads and writes past the end of the 1 MB of
// display memory reach nothing (reads give FFh, as an open bus).
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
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

  // Spans of count bytes from offset on, as count reads or writes would do
  // them; a span is cut at the end of the window (offset + count > 10000h).
  void ReadSpan(const std::vector<uint8_t>& vram, uint16_t offset, uint8_t* bytes,
                uint32_t count) const {
    const uint32_t inside = InVram(vram, offset, count);
    if (inside != 0) std::memcpy(bytes, vram.data() + Address(offset), inside);
    std::fill(bytes + inside, bytes + Clipped(offset, count), uint8_t{0xFF});
  }
  void WriteSpan(std::vector<uint8_t>& vram, uint16_t offset, const uint8_t* bytes,
                 uint32_t count) const {
    const uint32_t inside = InVram(vram, offset, count);
    if (inside != 0) std::memcpy(vram.data() + Address(offset), bytes, inside);
  }
  void Fill(std::vector<uint8_t>& vram, uint16_t offset, uint8_t value, uint32_t count) const {
    const uint32_t inside = InVram(vram, offset, count);
    if (inside != 0) std::memset(vram.data() + Address(offset), value, inside);
  }

 private:
  uint32_t Address(uint16_t offset) const { return position_ * granularity_bytes_ + offset; }
  static uint32_t Clipped(uint16_t offset, uint32_t count) {
    return std::min<uint32_t>(count, 0x10000u - offset);
  }
  // How many bytes of the span lie in display memory.
  uint32_t InVram(const std::vector<uint8_t>& vram, uint16_t offset, uint32_t count) const {
    const uint32_t address = Address(offset);
    if (address >= vram.size()) return 0;
    return std::min<uint32_t>(Clipped(offset, count), static_cast<uint32_t>(vram.size()) - address);
  }

  uint32_t granularity_bytes_;
  uint16_t position_ = 0;
};

}  // namespace machine

// The real-mode address space below 1 MB: the BIOS data area at 0040:0000, the
// colour text buffer at B800:0000 and the video BIOS ROM at C000:0000 live
// here. Addresses wrap at 1 MB as on an 8086 (A20 off). Window A (A000:0000) is
// the adapter's and is mapped by the PC, not stored here.
#pragma once

#include <cstdint>
#include <vector>

namespace machine {

class AddressSpace {
 public:
  static constexpr uint32_t kSize = 0x100000;

  AddressSpace() : bytes_(kSize, 0) {}

  static uint32_t Linear(uint16_t segment, uint16_t offset) {
    return ((uint32_t{segment} << 4) + offset) & (kSize - 1);
  }

  uint8_t Byte(uint32_t linear) const { return bytes_[linear & (kSize - 1)]; }
  void SetByte(uint32_t linear, uint8_t value) { bytes_[linear & (kSize - 1)] = value; }

  uint16_t Word(uint16_t segment, uint16_t offset) const {
    const uint32_t at = Linear(segment, offset);
    return static_cast<uint16_t>(Byte(at) | Byte(at + 1) << 8);
  }
  void SetWord(uint16_t segment, uint16_t offset, uint16_t value) {
    const uint32_t at = Linear(segment, offset);
    SetByte(at, static_cast<uint8_t>(value));
    SetByte(at + 1, static_cast<uint8_t>(value >> 8));
  }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace machine

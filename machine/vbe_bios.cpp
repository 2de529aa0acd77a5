// The VBE 1.2 information blocks and the video BIOS ROM: see vbe_bios.h.
#include "machine/vbe_bios.h"

#include <algorithm>
#include <cstring>

namespace machine::vbe {

namespace {

constexpr uint16_t kOemStringOffset = 0x0040;
constexpr uint16_t kModeListOffset = 0x0100;
constexpr char kOemString[] = "infoview virtual SVGA";

void PutWord(uint8_t* block, int at, uint16_t value) {
  block[at] = static_cast<uint8_t>(value);
  block[at + 1] = static_cast<uint8_t>(value >> 8);
}

int BytesPerPixel(const VideoMode& mode) {
  return (mode.bits_per_pixel + 7) / 8;
}

// Mask size and field position of red, green, blue and reserved of a direct
// colour mode.
struct ColourFields {
  uint8_t layout[8];
};

ColourFields DirectColourFields(uint8_t bits_per_pixel) {
  switch (bits_per_pixel) {
    case 15:
      return {{5, 10, 5, 5, 5, 0, 1, 15}};
    case 16:
      return {{5, 11, 6, 5, 5, 0, 0, 0}};
    default:
      return {{8, 16, 8, 8, 8, 0, 0, 0}};
  }
}

}  // namespace

void InstallRom(AddressSpace& address_space, const Config& config) {
  address_space.SetWord(kRomSegment, 0, 0xAA55);  // option ROM signature
  for (size_t i = 0; i < sizeof kOemString; ++i) {
    address_space.SetByte(AddressSpace::Linear(kRomSegment, kOemStringOffset + i), kOemString[i]);
  }
  uint16_t at = kModeListOffset;
  for (const VideoMode& mode : config.modes) {
    address_space.SetWord(kRomSegment, at, mode.number);
    at += 2;
  }
  address_space.SetWord(kRomSegment, at, 0xFFFF);
}

const VideoMode* FindMode(const Config& config, uint16_t number) {
  for (const VideoMode& mode : config.modes) {
    if (mode.number == number) return &mode;
  }
  return nullptr;
}

void FillControllerInfo(uint8_t* block) {
  std::memset(block, 0, 256);
  std::memcpy(block, "VESA", 4);
  PutWord(block, 0x04, 0x0102);  // VBE version 1.2
  PutWord(block, 0x06, kOemStringOffset);
  PutWord(block, 0x08, kRomSegment);
  // 0Ah capabilities: 0, a fixed 6-bit DAC.
  PutWord(block, 0x0E, kModeListOffset);  // VideoModePtr: offset, then segment
  PutWord(block, 0x10, kRomSegment);
  PutWord(block, 0x12, kVramSize >> 16);  // total memory in 64 KB blocks
}

void FillModeInfo(const VideoMode& mode, uint16_t granularity_kb, uint8_t* block) {
  std::memset(block, 0, 256);
  const uint16_t bytes_per_line = static_cast<uint16_t>(mode.width * BytesPerPixel(mode));
  const uint32_t page_bytes = uint32_t{bytes_per_line} * mode.height;
  const bool packed = mode.bits_per_pixel == 8;
  const bool fits = page_bytes > 0 && page_bytes <= kVramSize;
  // Supported (when it fits in display memory), extended information, colour,
  // graphics; no TTY output.
  PutWord(block, 0x00, fits ? 0x1B : 0x1A);
  block[0x02] = 0x07;  // window A exists, readable, writable; no window B
  PutWord(block, 0x04, granularity_kb);
  PutWord(block, 0x06, 64);  // WinSize
  PutWord(block, 0x08, 0xA000);
  PutWord(block, 0x10, bytes_per_line);
  PutWord(block, 0x12, mode.width);
  PutWord(block, 0x14, mode.height);
  block[0x16] = 8;                            // character cell width
  block[0x17] = mode.height >= 400 ? 16 : 8;  // character cell height
  block[0x18] = 1;                            // planes
  block[0x19] = mode.bits_per_pixel;
  block[0x1A] = 1;                     // banks
  block[0x1B] = packed ? 0x04 : 0x06;  // packed pixel or direct colour
  block[0x1D] = fits ? static_cast<uint8_t>(std::min<uint32_t>(kVramSize / page_bytes - 1, 255))
                     : 0;  // number of image pages beyond the first
  block[0x1E] = 1;
  if (!packed) std::memcpy(block + 0x1F, DirectColourFields(mode.bits_per_pixel).layout, 8);
}

}  // namespace machine::vbe

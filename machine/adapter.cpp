// The VBE adapter's mode sets and the frame it shows: see adapter.h.
#include "machine/adapter.h"

#include <algorithm>

#include "machine/default_palette.h"
#include "machine/vbe_bios.h"

namespace machine {

Adapter::Adapter(uint16_t granularity_kb) : vram(vbe::kVramSize, 0), window(granularity_kb) {
  SetTextMode();
}

void Adapter::SetVbeMode(const VideoMode& mode) {
  std::fill(vram.begin(), vram.end(), 0);
  ++vram_writes_;
  window.Move(0, vbe::kVramSize);
  dac.Load(DefaultPalette());
  mode_number_ = mode.number;
  shown_ = mode;
}

void Adapter::SetTextMode() {
  window.Move(0, vbe::kVramSize);
  dac.Load(DefaultPalette());
  mode_number_ = kTextMode;
  shown_ = {kTextMode, 640, 480, 0};
}

FrameView Adapter::Frame() const {
  // Only 8-bit modes whose picture fits in display memory are indices into the DAC.
  const bool indexed =
      shown_.bits_per_pixel == 8 && uint32_t{shown_.width} * shown_.height <= vram.size();
  if (!indexed) return {false, 640, 480, vram.data(), dac.Rgb(), vram_writes_};
  return {true, shown_.width, shown_.height, vram.data(), dac.Rgb(), vram_writes_};
}

}  // namespace machine

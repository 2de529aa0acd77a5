// VRAM through the DAC into RGBA: see rgba_frame.h.
#include "front/web/rgba_frame.h"

#include <array>
#include <cstring>

#include "pack/dac_colour.h"

namespace web {

void FrameToRgba(const machine::FrameView& frame, uint8_t* rgba) {
  const size_t pixels = size_t{frame.width} * frame.height;
  if (!frame.graphics) {
    for (size_t p = 0; p < pixels; ++p) std::memcpy(rgba + 4 * p, "\0\0\0\xff", 4);
    return;
  }
  // One lookup per pixel: the 256 colours are widened once per frame.
  std::array<std::array<uint8_t, 4>, 256> colours;
  for (size_t i = 0; i < colours.size(); ++i) {
    const uint8_t* rgb = frame.dac + 3 * i;
    colours[i] = {pack::DacTo8Bit(rgb[0]), pack::DacTo8Bit(rgb[1]), pack::DacTo8Bit(rgb[2]), 255};
  }
  for (size_t p = 0; p < pixels; ++p) std::memcpy(rgba + 4 * p, colours[frame.pixels[p]].data(), 4);
}

}  // namespace web

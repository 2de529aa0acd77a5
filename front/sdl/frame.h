// One picture of the virtual display, taken as a vertical retrace began:
// palette indices and the DAC, turned into colours only when presented.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "machine/pc.h"

namespace sdl {

struct Frame {
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;
  using Pixels = std::array<uint8_t, kWidth * kHeight>;

  uint64_t retrace = 0;  // retraces since power-on, this one included
  uint64_t time_us = 0;  // when the retrace began
  // Frames with the same picture share it: a pulse of the palette copies no
  // pixels. Never null in a frame that was queued.
  std::shared_ptr<const Pixels> pixels;
  std::array<uint8_t, 256 * 3> dac{};  // 6-bit red, green, blue per entry

  machine::FrameView View() const { return {true, kWidth, kHeight, pixels->data(), dac.data()}; }
};

}  // namespace sdl

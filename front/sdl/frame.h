// One picture of the virtual display, taken as a vertical retrace began:
// palette indices and the DAC, turned into colours only when presented.
#pragma once

#include <array>
#include <cstdint>

namespace sdl {

struct Frame {
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;

  uint64_t retrace = 0;  // retraces since power-on, this one included
  uint64_t time_us = 0;  // when the retrace began
  std::array<uint8_t, kWidth * kHeight> pixels{};
  std::array<uint8_t, 256 * 3> dac{};  // 6-bit red, green, blue per entry
};

}  // namespace sdl

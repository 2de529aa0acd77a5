// A display state made up by a test: 8-bit pixels and a DAC of 6-bit values.
#pragma once

#include <cstdint>
#include <vector>

#include "machine/pc.h"

namespace host {

struct TestFrame {
  TestFrame(uint16_t w, uint16_t h) : width(w), height(h), pixels(w * h), dac(768) {}

  machine::FrameView View() const { return {true, width, height, pixels.data(), dac.data()}; }
  uint8_t& Pixel(int x, int y) { return pixels[y * width + x]; }
  void SetEntry(int index, uint8_t r, uint8_t g, uint8_t b) {
    dac[index * 3] = r;
    dac[index * 3 + 1] = g;
    dac[index * 3 + 2] = b;
  }

  uint16_t width, height;
  std::vector<uint8_t> pixels;
  std::vector<uint8_t> dac;
};

}  // namespace host

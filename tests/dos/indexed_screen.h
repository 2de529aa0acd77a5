// Screenshots as indexed PNGs (DOSBox's captures and the headless front's
// shots): the palette index of every pixel and the palette, widened to 8 bits.
#pragma once

#include <stdint.h>

#include <array>
#include <string>
#include <vector>

namespace dostest {

struct IndexedScreen {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;                        // row by row
  std::array<std::array<uint8_t, 3>, 256> palette{};  // entries the file lacks stay black

  uint8_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Reads an 8-bit indexed PNG; false with a reason in `error` when it cannot.
bool ReadIndexedScreen(const std::string& path, IndexedScreen& screen, std::string& error);

}  // namespace dostest

// Screenshots as PNG files: the headless front's shots (indexed: VRAM bytes
// and the DAC) and X screenshots of a window, DOSBox's or infoview's (RGB).
#pragma once

#include <stdint.h>

#include <array>
#include <string>
#include <vector>

namespace testsupport {

using Rgb = std::array<uint8_t, 3>;

struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<Rgb> colours;      // row by row, 8 bits per component
  std::vector<uint8_t> indices;  // the palette index of each pixel; empty unless indexed

  size_t Pixel(int x, int y) const { return static_cast<size_t>(y) * width + x; }
};

// Reads an 8-bit PNG, indexed, grey or RGB (alpha dropped); false with a
// reason in `error` when it cannot.
bool ReadScreenshot(const std::string& path, Screenshot& screenshot, std::string& error);

}  // namespace testsupport

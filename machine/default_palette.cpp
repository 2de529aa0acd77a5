// The VGA BIOS's default 256-colour palette: see default_palette.h.
#include "machine/default_palette.h"

namespace machine {

namespace {

constexpr uint8_t kStandardColours[16][3] = {
    {0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},  {42, 0, 0},   {42, 0, 42},
    {42, 21, 0},  {42, 42, 42}, {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
    {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}};

constexpr uint8_t kGreys[16] = {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};

// Each ring walks blue, magenta, red, yellow, green, cyan and back to blue in
// 24 steps; its five levels run from the ring's low to its high component.
constexpr uint8_t kRingLevels[9][5] = {
    {0, 16, 31, 47, 63}, {31, 39, 47, 55, 63}, {45, 49, 54, 58, 63},
    {0, 7, 14, 21, 28},  {14, 17, 21, 24, 28}, {20, 22, 24, 26, 28},
    {0, 4, 8, 12, 16},   {8, 10, 12, 14, 16},  {11, 12, 13, 15, 16}};

// Level numbers (0-4) of red, green, blue for the 24 hues of a ring.
constexpr uint8_t kRingHues[24][3] = {
    {0, 0, 4}, {1, 0, 4}, {2, 0, 4}, {3, 0, 4}, {4, 0, 4}, {4, 0, 3}, {4, 0, 2}, {4, 0, 1},
    {4, 0, 0}, {4, 1, 0}, {4, 2, 0}, {4, 3, 0}, {4, 4, 0}, {3, 4, 0}, {2, 4, 0}, {1, 4, 0},
    {0, 4, 0}, {0, 4, 1}, {0, 4, 2}, {0, 4, 3}, {0, 4, 4}, {0, 3, 4}, {0, 2, 4}, {0, 1, 4}};

std::array<uint8_t, 768> Build() {
  std::array<uint8_t, 768> rgb{};
  for (int i = 0; i < 16; ++i) {
    for (int c = 0; c < 3; ++c) rgb[3 * i + c] = kStandardColours[i][c];
    for (int c = 0; c < 3; ++c) rgb[3 * (16 + i) + c] = kGreys[i];
  }
  for (int ring = 0; ring < 9; ++ring) {
    for (int hue = 0; hue < 24; ++hue) {
      const int entry = 32 + 24 * ring + hue;
      for (int c = 0; c < 3; ++c) rgb[3 * entry + c] = kRingLevels[ring][kRingHues[hue][c]];
    }
  }
  return rgb;  // entries 248-255 stay black
}

}  // namespace

const std::array<uint8_t, 768>& DefaultPalette() {
  static const std::array<uint8_t, 768> palette = Build();
  return palette;
}

}  // namespace machine

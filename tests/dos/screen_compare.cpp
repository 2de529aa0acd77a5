/*
 * Compares two indexed screenshots by the 6-bit DAC colour each pixel stands for, so that DOSBox
 * captures and headless shots can match although their palettes are laid out and widened
 * differently. CompareColours counts the differing pixels and keeps the first one; Describe turns
 * the result into a failure message.
 */
#include "tests/dos/screen_compare.h"

#include <array>

namespace dostest {
namespace {

// DOSBox widens a 6-bit component v to (v << 2) | (v >> 4), the headless
// front to (v * 255 + 31) / 63; both give v back when shifted right by two.
std::array<uint8_t, 3> DacColour(const IndexedScreen& screen, uint8_t index) {
  // Shifting right by two undoes both widenings: v = 63 gives 255 in both fronts, and 255 >> 2 =
  // 63; v = 1 gives 4 in both, and 4 >> 2 = 1.
  const auto& c = screen.palette[index];
  return {static_cast<uint8_t>(c[0] >> 2), static_cast<uint8_t>(c[1] >> 2),
          static_cast<uint8_t>(c[2] >> 2)};
}

}  // namespace

std::string ScreenDifference::Describe() const {
  if (pixels == 0) return "the same";
  if (first_x < 0) return "of another size";
  return std::to_string(pixels) + " pixels differ, the first at (" + std::to_string(first_x) +
         ", " + std::to_string(first_y) + ")";
}

ScreenDifference CompareColours(const IndexedScreen& expected, const IndexedScreen& actual,
                                const std::set<uint8_t>& ignored) {
  ScreenDifference difference;
  if (expected.width != actual.width || expected.height != actual.height) {
    // One more than the expected area, so the count is never zero, even for a 0x0 expected screen.
    // For 640x480 this is 307201; first_x stays -1, which Describe reads as another size.
    difference.pixels = static_cast<long>(expected.width) * expected.height + 1;
    return difference;
  }
  for (int y = 0; y < expected.height; ++y) {
    for (int x = 0; x < expected.width; ++x) {
      uint8_t index = expected.At(x, y);
      // Looked up by the expected file's index, so a pulsing entry is skipped whatever the actual
      // screen shows at that pixel.
      if (ignored.count(index) != 0) continue;
      if (DacColour(expected, index) == DacColour(actual, actual.At(x, y))) continue;
      // Only the pixel that raises the count from 0 records itself, so this is the first
      // difference in row order.
      if (difference.pixels++ == 0) {
        difference.first_x = x;
        difference.first_y = y;
      }
    }
  }
  return difference;
}

}  // namespace dostest

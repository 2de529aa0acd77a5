/*
 * Compares two screenshots pixel by pixel at 6-bit DAC precision, counting the differing pixels
 * and noting the first one. Describe turns that count into a message.
 */
#include "tests/support/screen_compare.h"

namespace testsupport {

Rgb DacColour(const Rgb& colour) {
  // Example: DOSBox widens 63 to 255 and 32 to 130; shifting right by two gives 63 and 32 back.
  return {static_cast<uint8_t>(colour[0] >> 2), static_cast<uint8_t>(colour[1] >> 2),
          static_cast<uint8_t>(colour[2] >> 2)};
}

std::string ScreenDifference::Describe() const {
  if (pixels == 0) return "the same";
  // Only the size-mismatch path leaves first_x at -1 with a nonzero count.
  if (first_x < 0) return "of another size";
  return std::to_string(pixels) + " pixels differ, the first at (" + std::to_string(first_x) +
         ", " + std::to_string(first_y) + ")";
}

ScreenDifference CompareColours(const Screenshot& expected, const Screenshot& actual,
                                const std::set<uint8_t>& ignored) {
  ScreenDifference difference;
  if (expected.width != actual.width || expected.height != actual.height) {
    // Counts one more than the whole area, so the count is never zero and no coordinates are
    // recorded.
    difference.pixels = static_cast<long>(expected.width) * expected.height + 1;
    return difference;
  }
  for (int y = 0; y < expected.height; ++y) {
    for (int x = 0; x < expected.width; ++x) {
      size_t pixel = expected.Pixel(x, y);
      // The ignored set applies only when `expected` is indexed; RGB screenshots compare every
      // pixel.
      if (!expected.indices.empty() && ignored.count(expected.indices[pixel]) != 0) continue;
      if (DacColour(expected.colours[pixel]) == DacColour(actual.colours[pixel])) continue;
      // The post-increment keeps the coordinates of the first differing pixel only, in row order.
      if (difference.pixels++ == 0) {
        difference.first_x = x;
        difference.first_y = y;
      }
    }
  }
  return difference;
}

}  // namespace testsupport

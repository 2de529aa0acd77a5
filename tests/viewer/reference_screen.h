// What the screen should show, rendered independently of the viewer straight
// from the content tables, and the comparison that leaves the actual picture
// behind as a PNG when it differs.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace viewer_test {

struct Picture {
  std::vector<uint8_t> pixels = std::vector<uint8_t>(640 * 480, 0);
  uint8_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * 640 + x]; }
  uint8_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * 640 + x]; }
};

using ByteReader = std::function<uint8_t(size_t)>;

// Draws cells [first_row, first_row + rows) of a width-wide cell screen with
// its row first_row at (x0, y0). Ink pixels take the cell's attribute; with
// opaque the other pixels become 0, else they keep what is there.
void RenderCells(Picture& picture, const ByteReader& screen, int width, int first_row, int rows,
                 int x0, int y0, bool opaque);

// The finished opening: the logo with the background screen over it.
Picture OpeningPicture();
// The titles and body of page (1-12) as a finished page change leaves them,
// painted over picture.
void PaintPage(Picture& picture, int page);
// The credits on a cleared screen.
Picture CreditsPicture();

// Lines y0 to y1 inclusive of actual equal those of expected. On a mismatch the
// actual and expected pictures are written as name-ACTUAL.png and
// name-EXPECTED.png in the working directory, through dac.
::testing::AssertionResult SameLines(const std::vector<uint8_t>& actual, const Picture& expected,
                                     int y0, int y1, const std::string& name,
                                     const std::array<uint8_t, 768>& dac);

void WritePng(const std::string& path, const std::vector<uint8_t>& pixels,
              const std::array<uint8_t, 768>& dac);

}  // namespace viewer_test

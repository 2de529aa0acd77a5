/*
 * Copies each row of cells through the given copier, then draws each cell's character byte in its
 * attribute byte as colour.
 */
#include "viewer/display/cell_screens.h"

#include "viewer/display/glyphs.h"

namespace viewer {

void DrawCellScreen(CellScreenCopier screen, uint16_t width, uint16_t height, uint16_t x0,
                    uint16_t y0) {
  uint8_t cells[2 * kBackgroundColumns];
  for (uint16_t r = 0; r < height; ++r) {
    // Row r starts at byte 2 * r * width: for the 47-wide credits, row 1 starts at byte 94.
    screen(static_cast<uint16_t>(2 * r * width), cells, static_cast<uint16_t>(2 * width));
    for (uint16_t c = 0; c < width; ++c) {
      DrawGlyph(static_cast<uint16_t>(x0 + kGlyphWidth * c),
                static_cast<uint16_t>(y0 + kGlyphHeight * r), cells[2 * c + 1], cells[2 * c]);
    }
  }
}

void DrawBackgroundScreen() {
  DrawCellScreen(BackgroundScreenBytes, kBackgroundColumns, kBackgroundRows, 0, 0);
}

}  // namespace viewer

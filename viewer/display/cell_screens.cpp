#include "viewer/display/cell_screens.h"

#include "viewer/display/glyphs.h"

namespace viewer {

void DrawCellScreen(CellScreenReader screen, uint16_t width, uint16_t height, uint16_t x0,
                    uint16_t y0) {
  for (uint16_t r = 0; r < height; ++r) {
    for (uint16_t c = 0; c < width; ++c) {
      const uint16_t cell = static_cast<uint16_t>(2 * (r * width + c));
      DrawGlyph(static_cast<uint16_t>(x0 + kGlyphWidth * c),
                static_cast<uint16_t>(y0 + kGlyphHeight * r), screen(cell + 1), screen(cell));
    }
  }
}

void DrawBackgroundScreen() {
  DrawCellScreen(BackgroundScreenByte, kBackgroundColumns, kBackgroundRows, 0, 0);
}

}  // namespace viewer

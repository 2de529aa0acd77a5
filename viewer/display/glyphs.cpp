#include "viewer/display/glyphs.h"

#include "platform/platform.h"
#include "viewer/content/tables.h"
#include "viewer/display/row_table.h"
#include "viewer/display/window.h"

namespace viewer {

uint8_t ActiveFont[kFontBytes];
const uint8_t* FontReference;

void LoadActiveFont() {
  for (uint16_t i = 0; i < kFontBytes; ++i) ActiveFont[i] = FontDataByte(i);
  FontReference = ActiveFont;
}

uint8_t FontBit(uint8_t bit, uint8_t row, uint8_t ch) {
  return FontReference[ch * kGlyphHeight + row] & (0x80 >> bit);
}

// Walks the glyph with a running window offset instead of addressing each
// pixel: a glyph spans 9,608 bytes, so it meets at most one bank boundary, and
// the window moves when the walk reaches the first byte past it.
void DrawGlyph(uint16_t x, uint16_t y, uint8_t colour, uint8_t ch) {
  const uint32_t start = RowOffsetTable[y] + x;
  const uint16_t start_bank = static_cast<uint16_t>(start >> 16);
  uint16_t offset = static_cast<uint16_t>(start & 0xFFFF);
  if (start_bank != CurrentBank) MoveWindow(start_bank);
  const uint8_t* glyph = ActiveFont + ch * kGlyphHeight;
  for (uint16_t row = 0; row < kGlyphHeight; ++row) {
    const uint8_t bits = glyph[row];
    for (uint16_t k = 0; k < kGlyphWidth; ++k) {
      if (bits & (0x80 >> k)) platform::WindowWrite(offset, colour);
      ++offset;
      if (offset == 0) MoveWindow(static_cast<uint16_t>(start_bank + 1));
    }
    const uint32_t next_line = static_cast<uint32_t>(offset) + (kScreenWidth - kGlyphWidth);
    offset = static_cast<uint16_t>(next_line & 0xFFFF);
    if (next_line > 0xFFFF) MoveWindow(static_cast<uint16_t>(start_bank + 1));
  }
}

}  // namespace viewer

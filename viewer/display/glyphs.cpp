#include "viewer/display/glyphs.h"

#include "platform/platform.h"
#include "viewer/content/tables.h"
#include "viewer/display/row_table.h"
#include "viewer/display/window.h"
#include "viewer/display/zero_bytes.h"

namespace viewer {

uint8_t ActiveFont[kFontBytes];
const uint8_t* FontReference;

void LoadActiveFont() {
  FontDataBytes(0, ActiveFont, kFontBytes);
  FontReference = ActiveFont;
}

uint8_t FontBit(uint8_t bit, uint8_t row, uint8_t ch) {
  return FontReference[ch * kGlyphHeight + row] & (0x80 >> bit);
}

namespace {

// The ink pixels of one glyph row, bit 7 at offset; the row lies in one bank.
// Each bit is tested on its own, left to right: a test per pixel and a write
// per ink pixel, with no loop around them.
void DrawInk(uint16_t offset, uint8_t bits, uint8_t colour) {
  if (bits & 0x80) platform::WindowWrite(offset, colour);
  if (bits & 0x40) platform::WindowWrite(static_cast<uint16_t>(offset + 1), colour);
  if (bits & 0x20) platform::WindowWrite(static_cast<uint16_t>(offset + 2), colour);
  if (bits & 0x10) platform::WindowWrite(static_cast<uint16_t>(offset + 3), colour);
  if (bits & 0x08) platform::WindowWrite(static_cast<uint16_t>(offset + 4), colour);
  if (bits & 0x04) platform::WindowWrite(static_cast<uint16_t>(offset + 5), colour);
  if (bits & 0x02) platform::WindowWrite(static_cast<uint16_t>(offset + 6), colour);
  if (bits & 0x01) platform::WindowWrite(static_cast<uint16_t>(offset + 7), colour);
}

}  // namespace

// A glyph spans 9,608 bytes, so it meets at most one bank boundary. The window
// moves as a walk over the glyph's 16 rows and the line ends between them
// would move it: to the glyph's first bank, and to the next bank once the walk
// reaches the first byte past the boundary, even when no ink lies beyond it.
// Rows without ink cost one test, glyphs without ink one test in all.
void DrawGlyph(uint16_t x, uint16_t y, uint8_t colour, uint8_t ch) {
  constexpr uint32_t kBankBytes = 0x10000;
  const uint32_t start = RowOffsetTable[y] + x;
  const uint16_t start_bank = static_cast<uint16_t>(start >> 16);
  const uint16_t next_bank = static_cast<uint16_t>(start_bank + 1);
  if (start_bank != CurrentBank) MoveWindow(start_bank);
  const uint8_t* glyph = ActiveFont + ch * kGlyphHeight;
  uint32_t row_start = start & 0xFFFF;  // from the start bank's first byte
  constexpr uint32_t kLastRowEnd = (kGlyphHeight - 1) * kScreenWidth + kGlyphWidth;
  if (row_start + kLastRowEnd <= kBankBytes) {
    // Every pixel in the start bank, as nearly all glyphs are.
    if (!AllZero<kGlyphHeight>(glyph)) {  // a blank glyph, as most cells of a screen
      uint16_t offset = static_cast<uint16_t>(row_start);
      for (uint16_t row = 0; row < kGlyphHeight; ++row, offset += kScreenWidth) {
        const uint8_t bits = glyph[row];
        if (bits != 0) DrawInk(offset, bits, colour);
      }
    }
    if (row_start + kGlyphHeight * kScreenWidth >= kBankBytes) MoveWindow(next_bank);
    return;
  }
  bool crossed = false;
  for (uint16_t row = 0; row < kGlyphHeight; ++row, row_start += kScreenWidth) {
    const uint8_t bits = glyph[row];
    if (row_start + kGlyphWidth <= kBankBytes) {
      if (bits != 0) DrawInk(static_cast<uint16_t>(row_start), bits, colour);
      continue;
    }
    if (row_start < kBankBytes) {
      // The boundary falls inside this row.
      const uint16_t head = static_cast<uint16_t>(kBankBytes - row_start);
      DrawInk(static_cast<uint16_t>(row_start), static_cast<uint8_t>(bits & (0xFF00 >> head)),
              colour);
      MoveWindow(next_bank);
      crossed = true;
      DrawInk(0, static_cast<uint8_t>(bits << head), colour);
      continue;
    }
    if (!crossed) {
      MoveWindow(next_bank);
      crossed = true;
    }
    if (bits != 0) DrawInk(static_cast<uint16_t>(row_start - kBankBytes), bits, colour);
  }
  if (!crossed && row_start >= kBankBytes) MoveWindow(next_bank);
}

}  // namespace viewer

// The working font and the drawing of 8x16 glyphs.
#pragma once

#include <stdint.h>

#include "viewer/content/table_layout.h"

namespace viewer {

inline constexpr uint16_t kGlyphWidth = 8;
inline constexpr uint16_t kGlyphHeight = content::kGlyphRows;
inline constexpr uint16_t kFontBytes = content::kFontDataBytes;

// The copy of the built-in font that all text is drawn from: row r of glyph
// ch is byte 16 * ch + r, bit 7 the leftmost pixel.
extern uint8_t ActiveFont[kFontBytes];
// The font FontBit reads; points at ActiveFont once LoadActiveFont has run.
extern const uint8_t* FontReference;

// Copies the built-in font into ActiveFont and points FontReference at it.
void LoadActiveFont();

// Nonzero when pixel column bit (0 = leftmost) of glyph row row of ch is ink.
uint8_t FontBit(uint8_t bit, uint8_t row, uint8_t ch);

// Draws the ink pixels of ch in colour with the glyph's top-left pixel at
// (x, y); the other pixels keep what they show.
void DrawGlyph(uint16_t x, uint16_t y, uint8_t colour, uint8_t ch);

}  // namespace viewer

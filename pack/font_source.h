// The font source: all 256 glyphs in code order, each a header line
//
//   glyph 65 A
//
// (the code, then the character itself in its code page 437 form, which may
// be left out; glyphs 0, 32 and 255 show none) followed by 16 rows of 8
// cells, '#' for ink and '.' for none.
#pragma once

#include <string>

#include "pack/source_lines.h"
#include "pack/tables.h"

namespace pack {

struct FontSource {
  Font font{};
  std::array<int, 256> header_line{};      // where each glyph is written
  std::array<int, kFontBytes> row_line{};  // and each of its rows
  // For each glyph that breaks a rule of the font, the problem that says so:
  // a row that looks wrong only with that glyph follows from it.
  std::array<Cause, 256> broken{};

  bool HasInk(uint8_t code) const { return GlyphHasInk(font, code); }
  uint8_t Row(uint8_t code, int row) const { return font[code * kGlyphRows + row]; }
};

// Reads the glyphs and checks the font's own rules: 0, 32 and 255 empty, every
// other glyph inked, and the exact shapes of 179, 196 and 249. A glyph out of
// place or short of rows ends the check (FileProblems::End).
FontSource ParseFont(const SourceFile& file, FileProblems& problems);

// The glyphs as a font source writes them, each header with its character,
// glyphs parted by an empty line.
std::string FontGlyphsText(const Font& font);

}  // namespace pack

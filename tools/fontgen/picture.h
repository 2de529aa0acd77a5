// Glyphs written as pictures: '#' for ink, '.' for none, 8 to a row.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "tools/fontgen/font_builder.h"

namespace fontgen {

// A glyph of the given rows from `first_row` down, blank elsewhere.
Glyph PictureRows(std::initializer_list<std::string_view> rows, int first_row);

// A sheet of glyphs side by side: `characters` names them left to right, and
// `picture` holds their 16 rows, a line each, glyphs parted by one space:
//
//   ........ ........      (row 0 of the first glyph, then the second's)
//   ...
void AddSheet(FontBuilder& font, std::u32string_view characters, std::string_view picture);

}  // namespace fontgen

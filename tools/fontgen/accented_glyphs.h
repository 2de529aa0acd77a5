// The accented letters: each is its base letter and a mark. Marks sit on
// rows 3-4 over lower case letters (where i has its dot), on rows 0-1 over
// capitals (which start on row 3), and the cedilla hangs on rows 13-14.
#pragma once

#include "tools/fontgen/font_builder.h"

namespace fontgen {

// Needs the letters of ASCII made first.
void AddAccentedGlyphs(FontBuilder& font);

}  // namespace fontgen

// The glyphs drawn by hand, as pictures, and those made from them by turning
// them over or inverting them.
#pragma once

#include "tools/fontgen/font_builder.h"

namespace fontgen {

void AddDrawnGlyphs(FontBuilder& font);

// ◘ ◙ ¿ ¡ ⌐ » ⌡, after the drawn glyphs.
void AddTurnedGlyphs(FontBuilder& font);

}  // namespace fontgen

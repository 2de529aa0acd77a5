// The line, block and shade characters, made from their geometry so that
// lines meet across cells: a line that leaves a cell on one side enters its
// neighbour's on the other at the same pixels.
//   - a single line is the bar of │ (columns 3-4, all rows) or the rule of ─
//     (row 8, all columns), the glyphs the viewer's screens are drawn with;
//   - a double line is two such lines, one on each side of where the single
//     one runs: columns 1-2 and 5-6, or rows 7 and 9;
//   - where lines meet, single lines end on the nearest double line they
//     join (the far one where it turns away), and double lines nest their
//     corners, the inner line turning inside the outer one.
#pragma once

#include "tools/fontgen/font_builder.h"

namespace fontgen {

void AddLineGlyphs(FontBuilder& font);

// Full, half blocks and the three shades, which tile without seams.
void AddBlockGlyphs(FontBuilder& font);

}  // namespace fontgen

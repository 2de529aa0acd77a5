// The cell screen sources, written as tagged rows (see source_lines.h):
//
//   a page        2 title rows 'T', then 12 body rows 'B'       80 cells each
//   background    1 rule row 'R', then 3 page index rows 'I'    80 cells each
//   credits       8 rows 'C'                                    47 cells each
//
// Each parser checks the rows' own value rules with the font and reports
// every problem; a row it cannot read stands as blank cells.
#pragma once

#include <array>

#include "pack/font_source.h"
#include "pack/markup.h"

namespace pack {

struct PageSource {
  std::array<CellRow, kPageRows> rows;  // 0 and 1 the titles, 2-13 the body
};

struct BackgroundSource {
  CellRow rule;
  std::array<CellRow, kIndexRows> index;
};

PageSource ParsePage(const SourceFile& file, const FontSource& font, FileProblems& problems);
BackgroundSource ParseBackground(const SourceFile& file, const FontSource& font,
                                 FileProblems& problems);
std::array<CellRow, kCreditsRows> ParseCredits(const SourceFile& file, const FontSource& font,
                                               FileProblems& problems);

}  // namespace pack

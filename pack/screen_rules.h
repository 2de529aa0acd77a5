// The value conventions of the cell screens, checked row by row so that a
// broken rule names its source line and column. Each check reports the first
// cell of the row that breaks it; one that breaks it only through a glyph
// that breaks a rule of the font follows from that glyph's problem.
#pragma once

#include "pack/font_source.h"
#include "pack/markup.h"

namespace pack {

// Title rows: ink only in 7 (light grey) and 8 (dark grey), which the title
// cross-fade knows how to fade.
void CheckTitleRow(FileProblems& problems, const CellRow& row, const FontSource& font);

// Body rows: ink in the text colours 1-15.
void CheckBodyRow(FileProblems& problems, const CellRow& row, const FontSource& font);

// Credits rows: ink in 5, 8 and 13.
void CheckCreditsRow(FileProblems& problems, const CellRow& row, const FontSource& font);

// Rule rows: the rule glyph in every cell, attribute 15 at both ends, 7 next
// to them, 8 elsewhere.
void CheckRuleRow(FileProblems& problems, const CellRow& row);

// Page index row 0, 1 or 2 (pages 1-5, 6-10, 11-12): a label in attribute 7
// within its first 21 cells, entries of that row's pages only, other ink in
// 7, 8, 11.
void CheckIndexRow(FileProblems& problems, const CellRow& row, int index_row,
                   const FontSource& font);

// Every page has one entry in the three index rows, with both its ordinary
// and its accent attribute.
void CheckIndexEntries(FileProblems& problems, const std::array<CellRow, kIndexRows>& rows);

// No glyph in the row inks its top pixel line (background row 13's top line is
// never repainted by the body wipe).
void CheckTopGlyphRowClear(FileProblems& problems, const CellRow& row, const FontSource& font,
                           const char* why);

}  // namespace pack

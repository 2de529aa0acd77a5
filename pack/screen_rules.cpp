/*
 * Checks the colour and glyph rules of parsed cell rows, and each row check returns after its
 * first report, placed at the source column of the offending cell. Where a cell breaks a rule only
 * through a glyph the font marks as broken, the font's problem is passed as the cause, so the
 * report becomes one of its notes. Attributes 200 to 223 mark page entries: CheckIndexRow checks
 * that they stand in the right row and CheckIndexEntries counts them per page.
 */
#include "pack/screen_rules.h"

#include <algorithm>
#include <string>

#include "pack/cp437.h"

namespace pack {

namespace {

// Reports the row's cell `cell`, at the character that made it; the cell
// past the last one is the row's end.
void Report(FileProblems& problems, const CellRow& row, size_t cell, const std::string& what,
            Cause cause = std::nullopt) {
  // The index is clamped to the last column entry, so a cell index equal to the cell count (the
  // row's end) still finds a column.
  const int at = row.columns[std::min(cell, row.columns.size() - 1)];
  problems.Add({row.line, at}, what, cause);
}

// The same for a cell that breaks a rule through its glyph's ink: where the
// glyph breaks a rule of the font, the problem follows from that.
void ReportInk(FileProblems& problems, const CellRow& row, size_t cell, const FontSource& font,
               const std::string& what) {
  // The font's broken entry for this glyph becomes the cause; when it names a problem, this report
  // is filed among that problem's notes.
  Report(problems, row, cell, what, font.broken[row.cells[cell].code]);
}

std::string Shown(uint8_t code) {
  return "'" + Cp437Text(code) + "'";
}

// Checks every ink cell's attribute against `allowed`, described by `rule`;
// reports the first cell that breaks it, where possible one whose glyph keeps
// the font's rules (its own problem, not one that follows from the font's).
template <typename Allowed>
void CheckInk(FileProblems& problems, const CellRow& row, const FontSource& font, Allowed allowed,
              const std::string& rule) {
  std::optional<size_t> first;
  for (size_t c = 0; c < row.cells.size(); ++c) {
    const Cell& cell = row.cells[c];
    if (!font.HasInk(cell.code) || allowed(cell.attribute)) continue;
    // Remember the first breaking cell but keep looking for one with a sound glyph. With breaks at
    // cells 3 (broken glyph) and 9 (sound glyph), cell 9 is reported as its own problem; cell 3 is
    // reported only when it breaks alone.
    if (!first) first = c;
    if (!font.broken[cell.code]) {
      first = c;
      break;
    }
  }
  if (first) {
    const Cell& cell = row.cells[*first];
    ReportInk(problems, row, *first, font,
              Shown(cell.code) + " has attribute " + std::to_string(cell.attribute) + "; " + rule);
  }
}

// Row 0 covers pages 1 to 5, row 1 pages 6 to 10, and row 2 pages 11 and 12; IndexRowOfPage(12) is
// (12-1)/5 = 2.
int FirstPageOfIndexRow(int index_row) {
  return 5 * index_row + 1;
}
int LastPageOfIndexRow(int index_row) {
  return index_row == 2 ? 12 : 5 * index_row + 5;
}
int IndexRowOfPage(int page) {
  return (page - 1) / 5;
}

// "1 to 5"
std::string Pages(int first, int last) {
  return std::to_string(first) + " to " + std::to_string(last);
}

// The page whose entry an attribute colours (2P+198 its ordinary ink, 2P+199
// its capitals), or 0.
int EntryPage(int attribute) {
  // Attributes 200 and 201 give page 1, and 222 and 223 give page 12; the odd attribute of each
  // pair is the capitals colour.
  return attribute >= 200 && attribute <= 223 ? (attribute - 198) / 2 : 0;
}

}  // namespace

void CheckTitleRow(FileProblems& problems, const CellRow& row, const FontSource& font) {
  CheckInk(
      problems, row, font, [](int a) { return a == 7 || a == 8; }, "title ink is 7 or 8");
}

void CheckBodyRow(FileProblems& problems, const CellRow& row, const FontSource& font) {
  CheckInk(
      problems, row, font, [](int a) { return a >= 1 && a <= 15; }, "body ink is 1 to 15");
}

void CheckCreditsRow(FileProblems& problems, const CellRow& row, const FontSource& font) {
  CheckInk(
      problems, row, font, [](int a) { return a == 5 || a == 8 || a == 13; },
      "credits ink is 5, 8 or 13");
}

void CheckRuleRow(FileProblems& problems, const CellRow& row) {
  size_t last = row.cells.size() - 1;
  for (size_t c = 0; c <= last; ++c) {
    const Cell& cell = row.cells[c];
    if (cell.code != 196)
      return Report(problems, row, c, "a rule holds the rule glyph ─ in every cell");
    // In an 80-cell row, cells 0 and 79 expect 15, cells 1 and 78 expect 7, and cells 2 to 77
    // expect 8.
    int expected = (c == 0 || c == last) ? 15 : (c == 1 || c == last - 1) ? 7 : 8;
    if (cell.attribute != expected)
      return Report(problems, row, c,
                    "the rule has attribute " + std::to_string(cell.attribute) + " here, not " +
                        std::to_string(expected) +
                        "; a rule is 15 at both ends, 7 next to them and 8 elsewhere");
  }
}

void CheckIndexRow(FileProblems& problems, const CellRow& row, int index_row,
                   const FontSource& font) {
  const int first = FirstPageOfIndexRow(index_row);
  const int last = LastPageOfIndexRow(index_row);
  // The label: the row's leading ink, all in attribute 7, within its first
  // 21 cells.
  size_t c = 0;
  while (c < row.cells.size() && !font.HasInk(row.cells[c].code)) ++c;
  // A row without any ink is reported at its end.
  if (c == row.cells.size())
    return Report(problems, row, c, "an index row begins with its label in attribute 7");
  if (row.cells[c].attribute != 7)
    return ReportInk(problems, row, c, font, "an index row begins with its label in attribute 7");
  size_t label_end = c;
  // Blank cells do not end the label, but the first inked cell outside attribute 7 does. label_end
  // keeps the last inked label cell, and the check allows it up to cell 20, the 21st.
  for (; c < row.cells.size(); ++c) {
    bool ink = font.HasInk(row.cells[c].code);
    if (ink && row.cells[c].attribute != 7) break;
    if (ink) label_end = c;
  }
  if (label_end > 20)
    return ReportInk(problems, row, label_end, font,
                     "the label runs on past the row's 21st cell, where the entries begin");
  // This runs over every cell, inked or not. For example, page 7's attribute in row 0 (pages 1 to
  // 5) is reported as belonging in row 1, pages 6 to 10.
  for (size_t e = 0; e < row.cells.size(); ++e) {
    const int page = EntryPage(row.cells[e].attribute);
    if (page != 0 && (page < first || page > last))
      return Report(problems, row, e,
                    "page " + std::to_string(page) + "'s entry stands in the index row of pages " +
                        Pages(first, last) + "; it belongs in the one of pages " +
                        Pages(FirstPageOfIndexRow(IndexRowOfPage(page)),
                              LastPageOfIndexRow(IndexRowOfPage(page))));
  }
  // Any entry attribute passes here, because its page range has just been checked.
  CheckInk(
      problems, row, font, [&](int a) { return a == 7 || a == 8 || a == 11 || EntryPage(a) != 0; },
      "an index row holds page entries ({page P}) and other ink in 7, 8 or 11");
}

void CheckIndexEntries(FileProblems& problems, const std::array<CellRow, kIndexRows>& rows) {
  for (int page = 1; page <= kPageCount; ++page) {
    const std::string named = "page " + std::to_string(page);
    // Where '{page P}' starts the page's entry, in the order written.
    std::vector<At> tags;
    for (const CellRow& row : rows)
      for (const CellRow::Entry& entry : row.entries)
        if (entry.page == page) tags.push_back({row.line, entry.column});
    // A page tagged twice, in one row or in two, is reported at its second tag and checked no
    // further.
    if (tags.size() > 1) {
      problems.Add(tags[1], named + "'s entry stands twice; each page has one");
      continue;
    }
    bool ordinary = false, accent = false;
    for (const CellRow& row : rows)
      for (const Cell& cell : row.cells)
        if (EntryPage(cell.attribute) == page) (cell.attribute % 2 ? accent : ordinary) = true;
    const int own = IndexRowOfPage(page);
    if (!ordinary && !accent) {
      problems.Add(rows[own].line, named + " has no entry in the index rows; write it as {page " +
                                       std::to_string(page) + "}Name in the row of pages " +
                                       Pages(FirstPageOfIndexRow(own), LastPageOfIndexRow(own)));
      continue;
    }
    // The case where both colours are missing was handled above, so at most one of the next two
    // reports fires. An untagged page is placed on its own index row's line.
    const At at = tags.empty() ? At(rows[own].line) : tags[0];
    if (!accent)
      problems.Add(at, named +
                           "'s entry has no capital letter; an entry needs one, which shows "
                           "in its accent colour");
    if (!ordinary) problems.Add(at, named + "'s entry has only capital letters; it needs others");
  }
}

void CheckTopGlyphRowClear(FileProblems& problems, const CellRow& row, const FontSource& font,
                           const char* why) {
  for (size_t c = 0; c < row.cells.size(); ++c)
    if (font.Row(row.cells[c].code, 0) != 0)
      return ReportInk(problems, row, c, font,
                       Shown(row.cells[c].code) + " has ink on its top glyph row; " + why);
}

}  // namespace pack

/*
 * Parses the three cell screen sources. Each parser first reads its tagged rows against a fixed
 * layout string, and a misplaced row or a wrong row count ends the file's check. It then parses
 * each row's markup and runs the rules for that row's role. A line that lacked the tagged form
 * becomes blank cells and skips its rule checks, since TaggedLines has already reported it.
 */
#include "pack/screen_sources.h"

#include <string>

#include "pack/screen_rules.h"

namespace pack {

namespace {

// The tagged rows of the file, which must carry exactly the tags of `layout`
// in order; `described` explains the layout in messages. A row out of place
// or a wrong count of rows ends the file's check.
std::vector<TaggedLine> RowsInLayout(const SourceFile& file, FileProblems& problems,
                                     std::string_view layout, const std::string& described) {
  // One line past the layout is kept, so that a file with too many rows can be reported at its
  // first extra row.
  TaggedRows rows = TaggedLines(file, problems, layout.size() + 1);
  const std::vector<TaggedLine>& lines = rows.lines;
  // Lines with tag 0 were already reported and are not judged again here; the first wrong tag ends
  // the check.
  for (size_t i = 0; i < lines.size() && i < layout.size(); ++i)
    if (lines[i].tag != 0 && lines[i].tag != layout[i])
      problems.End({lines[i].number, 1},
                   "expected a '" + std::string(1, layout[i]) + "' row here; " + described);
  if (rows.count != layout.size()) {
    int line = lines.size() > layout.size() ? lines[layout.size()].number
               : lines.empty()              ? 1
                                            : lines.back().number;
    problems.End(line, "the file has " + std::to_string(rows.count) + " rows; " + described);
  }
  // After the count check the vector holds exactly one line per layout tag, so callers can index
  // it by row.
  return rows.lines;
}

// The row's cells, or blank cells where the row has no readable form (its
// problem is already reported).
std::optional<CellRow> ParseRow(FileProblems& problems, const TaggedLine& line, int width,
                                EntryMarkup entries) {
  if (line.tag == 0) return std::nullopt;
  return ParseMarkup(problems, line, width, entries);
}

}  // namespace

PageSource ParsePage(const SourceFile& file, const FontSource& font, FileProblems& problems) {
  std::vector<TaggedLine> lines = RowsInLayout(
      file, problems, "TTBBBBBBBBBBBB", "a page is 2 title rows 'T' and then 12 body rows 'B'");
  PageSource page;
  for (int r = 0; r < kPageRows; ++r) {
    std::optional<CellRow> row =
        ParseRow(problems, lines[r], kScreenColumns, EntryMarkup::kRefused);
    if (!row) {
      page.rows[r] = BlankRow(kScreenColumns);
      continue;
    }
    if (r < kPageTitleRows)
      CheckTitleRow(problems, *row, font);
    else
      CheckBodyRow(problems, *row, font);
    page.rows[r] = std::move(*row);
  }
  return page;
}

BackgroundSource ParseBackground(const SourceFile& file, const FontSource& font,
                                 FileProblems& problems) {
  std::vector<TaggedLine> lines = RowsInLayout(
      file, problems, "RIII", "the background holds 1 rule row 'R' and then 3 page index rows 'I'");
  BackgroundSource background;
  std::optional<CellRow> rule = ParseRow(problems, lines[0], kScreenColumns, EntryMarkup::kRefused);
  if (rule) CheckRuleRow(problems, *rule);
  background.rule = rule ? std::move(*rule) : BlankRow(kScreenColumns);
  // The entries check runs only when all three index rows were read, because it counts entries
  // across all of them and an unreadable row's problem is already reported.
  bool all_read = true;
  for (int r = 0; r < kIndexRows; ++r) {
    std::optional<CellRow> index =
        ParseRow(problems, lines[r + 1], kScreenColumns, EntryMarkup::kAllowed);
    if (index) CheckIndexRow(problems, *index, r, font);
    all_read = all_read && index;
    background.index[r] = index ? std::move(*index) : BlankRow(kScreenColumns);
  }
  if (all_read) CheckIndexEntries(problems, background.index);
  return background;
}

std::array<CellRow, kCreditsRows> ParseCredits(const SourceFile& file, const FontSource& font,
                                               FileProblems& problems) {
  std::vector<TaggedLine> lines =
      RowsInLayout(file, problems, "CCCCCCCC", "the credits are 8 rows 'C'");
  std::array<CellRow, kCreditsRows> rows;
  for (int r = 0; r < kCreditsRows; ++r) {
    std::optional<CellRow> row =
        ParseRow(problems, lines[r], kCreditsColumns, EntryMarkup::kRefused);
    if (row) CheckCreditsRow(problems, *row, font);
    rows[r] = row ? std::move(*row) : BlankRow(kCreditsColumns);
  }
  return rows;
}

}  // namespace pack

#include "pack/screen_sources.h"

#include <string>

#include "pack/content_error.h"
#include "pack/screen_rules.h"

namespace pack {

namespace {

// The tagged rows of the file, which must carry exactly the tags of `layout`
// in order; `described` explains the layout in messages.
std::vector<TaggedLine> RowsInLayout(const SourceFile& file, std::string_view layout,
                                     const std::string& described) {
  std::vector<TaggedLine> lines = TaggedLines(file);
  for (size_t i = 0; i < lines.size() && i < layout.size(); ++i)
    if (lines[i].tag != layout[i])
      throw ContentError(file.name, lines[i].number,
                         "expected a '" + std::string(1, layout[i]) + "' row here; " + described);
  if (lines.size() != layout.size()) {
    int line = lines.size() > layout.size() ? lines[layout.size()].number
               : lines.empty()              ? 1
                                            : lines.back().number;
    throw ContentError(file.name, line,
                       "the file has " + std::to_string(lines.size()) + " rows; " + described);
  }
  return lines;
}

}  // namespace

PageSource ParsePage(const SourceFile& file, const Font& font) {
  std::vector<TaggedLine> lines =
      RowsInLayout(file, "TTBBBBBBBBBBBB", "a page is 2 title rows 'T' and then 12 body rows 'B'");
  PageSource page;
  for (int r = 0; r < kPageRows; ++r) {
    page.rows[r] = ParseMarkup(file.name, lines[r], kScreenColumns, EntryMarkup::kRefused);
    if (r < 2)
      CheckTitleRow(page.rows[r], font);
    else
      CheckBodyRow(page.rows[r], font);
  }
  return page;
}

BackgroundSource ParseBackground(const SourceFile& file, const Font& font) {
  std::vector<TaggedLine> lines = RowsInLayout(
      file, "RIII", "the background holds 1 rule row 'R' and then 3 page index rows 'I'");
  BackgroundSource background;
  background.rule = ParseMarkup(file.name, lines[0], kScreenColumns, EntryMarkup::kRefused);
  CheckRuleRow(background.rule);
  for (int r = 0; r < 3; ++r) {
    background.index[r] =
        ParseMarkup(file.name, lines[r + 1], kScreenColumns, EntryMarkup::kAllowed);
    CheckIndexRow(background.index[r], r, font);
  }
  CheckIndexEntriesPresent(background.index);
  return background;
}

std::array<CellRow, kCreditsRows> ParseCredits(const SourceFile& file, const Font& font) {
  std::vector<TaggedLine> lines = RowsInLayout(file, "CCCCCCCC", "the credits are 8 rows 'C'");
  std::array<CellRow, kCreditsRows> rows;
  for (int r = 0; r < kCreditsRows; ++r) {
    rows[r] = ParseMarkup(file.name, lines[r], kCreditsColumns, EntryMarkup::kRefused);
    CheckCreditsRow(rows[r], font);
  }
  return rows;
}

}  // namespace pack

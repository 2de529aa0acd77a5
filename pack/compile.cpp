#include "pack/compile.h"

#include <cstdio>

#include "pack/built_in.h"
#include "pack/font_source.h"
#include "pack/logo_rules.h"
#include "pack/screen_rules.h"
#include "pack/screen_sources.h"

namespace pack {

namespace {

void Append(std::vector<uint8_t>& table, const CellRow& row) {
  for (const Cell& cell : row.cells) {
    table.push_back(cell.code);
    table.push_back(cell.attribute);
  }
}

CellRow BlankRow() {
  return {"", 0, std::vector<Cell>(kScreenColumns, kBlankCell)};
}

// The font the other sources are checked with: the pack's own when it could
// be read whole, else the built-in one.
Font CheckingFont(const Sources& sources, ProblemList& problems) {
  std::optional<Font> font;
  if (sources.font)
    problems.Run(sources.font->name,
                 [&](FileProblems& file) { font = ParseFont(*sources.font, file).font; });
  if (font) return *font;
  ProblemList ignored;
  SourceFile built_in{kFontName, std::string(BuiltInFile(kFontName))};
  Font fallback{};
  ignored.Run(kFontName, [&](FileProblems& file) { fallback = ParseFont(built_in, file).font; });
  return fallback;
}

}  // namespace

std::string PageName(int page) {
  char name[16];
  snprintf(name, sizeof name, "pages/%02d.txt", page);
  return name;
}

Tables CompileContent(const Sources& sources, ProblemList& problems) {
  Tables tables;
  const Font font = CheckingFont(sources, problems);
  tables.font.assign(font.begin(), font.end());

  std::vector<PageSource> pages(kPageCount);
  for (int p = 0; p < kPageCount && p < static_cast<int>(sources.pages.size()); ++p) {
    if (!sources.pages[p]) continue;
    const SourceFile& file = *sources.pages[p];
    bool whole = problems.Run(file.name, [&](FileProblems& page_problems) {
      pages[p] = ParsePage(file, font, page_problems);
    });
    // Page 1's first body line is also background row 13, whose top pixel
    // line sits above the body area and is never repainted.
    if (p == 0 && whole)
      problems.Run(file.name, [&](FileProblems& page_problems) {
        CheckTopGlyphRowClear(page_problems, pages[0].rows[kPageTitleRows], font,
                              "page 1's first body line is also background row 13, whose top "
                              "pixel line no page change repaints");
      });
  }
  for (const PageSource& page : pages)
    for (const CellRow& row : page.rows) Append(tables.page_store, row);

  BackgroundSource background;
  if (sources.background)
    problems.Run(sources.background->name, [&](FileProblems& file) {
      background = ParseBackground(*sources.background, font, file);
    });
  const std::array<CellRow, kPageRows>& first = pages[0].rows;
  std::vector<const CellRow*> rows(kBackgroundRows);
  CellRow blank = BlankRow();
  for (const CellRow*& row : rows) row = &blank;
  rows[kFirstTitleRow] = &first[0];
  rows[kSecondTitleRow] = &first[1];
  rows[kTopRuleRow] = rows[kTitleRuleRow] = rows[kBottomRuleRow] = &background.rule;
  for (int b = 0; b < kPageBodyRows; ++b) rows[kFirstBodyRow + b] = &first[kPageTitleRows + b];
  for (int i = 0; i < kIndexRows; ++i) rows[kFirstIndexRow + i] = &background.index[i];
  for (const CellRow* row : rows) Append(tables.background, *row);

  if (sources.credits)
    problems.Run(sources.credits->name, [&](FileProblems& file) {
      for (const CellRow& row : ParseCredits(*sources.credits, font, file))
        Append(tables.credits, row);
    });

  if (sources.logo)
    problems.Run(kLogoName, [&](FileProblems& file) {
      LogoTables logo = BuildLogo(*sources.logo, file);
      tables.logo = std::move(logo.image);
      tables.logo_palette = std::move(logo.palette);
    });
  return tables;
}

}  // namespace pack

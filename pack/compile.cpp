/*
 * Builds a pack's tables from its sources through Compiler, which must get the font first because
 * pages, background and credits are parsed against font_. Each source is parsed inside
 * problems_.Run under its file name. Page cells go into page_store at a fixed record per page, and
 * page 1 is also kept to lay out the background screen. Finish puts that screen together from page
 * 1 and the background's rule and index rows, and gives empty Tables if any problem was recorded.
 * CompileContent makes these calls in the needed order.
 */
#include "pack/compile.h"

#include <algorithm>
#include <cstdio>

#include "pack/built_in.h"
#include "pack/font_source.h"
#include "pack/logo_rules.h"
#include "pack/screen_rules.h"

namespace pack {

namespace {

// Writes the row's cells (code, attribute) at `at`.
uint8_t* Put(uint8_t* at, const CellRow& row) {
  // Each cell takes two bytes, and the pointer returned lets the caller write the next row
  // straight after.
  for (const Cell& cell : row.cells) {
    *at++ = cell.code;
    *at++ = cell.attribute;
  }
  return at;
}

// The built-in font's problems go to a throwaway list, so they never reach the pack's report.
FontSource BuiltInFont() {
  ProblemList ignored;
  SourceFile built_in{kFontName, std::string(BuiltInFile(kFontName))};
  FontSource font;
  ignored.Run(kFontName, [&](FileProblems& file) { font = ParseFont(built_in, file); });
  return font;
}

}  // namespace

std::string PageName(int page) {
  char name[16];
  snprintf(name, sizeof name, "pages/%02d.txt", page);
  return name;
}

void Compiler::AddFont(const std::optional<SourceFile>& file) {
  std::optional<FontSource> font;
  if (file)
    problems_.Run(file->name, [&](FileProblems& problems) { font = ParseFont(*file, problems); });
  // font holds a value only if Run's callback assigned it; otherwise the built-in font is used, so
  // later sources always have a font to be checked against.
  font_ = font ? std::move(*font) : BuiltInFont();
  tables_.font.assign(font_.font.begin(), font_.font.end());
}

void Compiler::AddPage(int page, const std::optional<SourceFile>& file) {
  if (!file) return;
  PageSource source;
  // A page is stored only when Run reports it whole; otherwise page_store is left as it was.
  bool whole = problems_.Run(
      file->name, [&](FileProblems& problems) { source = ParsePage(*file, font_, problems); });
  if (!whole) return;
  // The store is sized for every page, so pages can come in any order and each gets its own
  // record: page 3 starts at 2 * kPageRecordBytes.
  tables_.page_store.resize(kPageStoreBytes);
  uint8_t* at = &tables_.page_store[(page - 1) * kPageRecordBytes];
  for (const CellRow& row : source.rows) at = Put(at, row);
  if (page != 1) return;
  // Page 1's first body line is also background row 13, whose top pixel
  // line sits above the body area and is never repainted.
  problems_.Run(file->name, [&](FileProblems& problems) {
    CheckTopGlyphRowClear(problems, source.rows[kPageTitleRows], font_,
                          "page 1's first body line also stands on the background screen, "
                          "where no page change repaints a glyph's top row");
  });
  first_page_ = std::move(source);
}

void Compiler::AddBackground(const std::optional<SourceFile>& file) {
  if (file)
    problems_.Run(file->name, [&](FileProblems& problems) {
      background_ = ParseBackground(*file, font_, problems);
    });
}

void Compiler::AddCredits(const std::optional<SourceFile>& file) {
  if (!file) return;
  problems_.Run(file->name, [&](FileProblems& problems) {
    // The credits table is written inside the callback, so only once parsing has returned its
    // rows.
    std::array<CellRow, kCreditsRows> rows = ParseCredits(*file, font_, problems);
    tables_.credits.resize(kCreditsBytes);
    uint8_t* at = tables_.credits.data();
    for (const CellRow& row : rows) at = Put(at, row);
  });
}

void Compiler::AddLogo(const std::optional<IndexedImage>& picture) {
  if (!picture) return;
  problems_.Run(kLogoName, [&](FileProblems& problems) {
    LogoTables logo = BuildLogo(*picture, problems);
    tables_.logo = std::move(logo.image);
    tables_.logo_palette = std::move(logo.palette);
  });
}

Tables Compiler::Finish() {
  // A problem from any source, including an earlier one, makes the whole result empty.
  if (!problems_.empty()) return {};
  // The background screen: page 1's titles and body, the rules and the page
  // index in their rows, blank cells elsewhere.
  const CellRow blank = BlankRow(kScreenColumns);
  // Every row starts as blank, and only the rows given below are replaced.
  std::vector<const CellRow*> rows(kBackgroundRows, &blank);
  const std::array<CellRow, kPageRows>& first = first_page_.rows;
  rows[kFirstTitleRow] = &first[0];
  rows[kSecondTitleRow] = &first[1];
  // One rule row is shared by all three rule positions.
  rows[kTopRuleRow] = rows[kTitleRuleRow] = rows[kBottomRuleRow] = &background_.rule;
  for (int b = 0; b < kPageBodyRows; ++b) rows[kFirstBodyRow + b] = &first[kPageTitleRows + b];
  for (int i = 0; i < kIndexRows; ++i) rows[kFirstIndexRow + i] = &background_.index[i];
  tables_.background.resize(kBackgroundBytes);
  uint8_t* at = tables_.background.data();
  for (const CellRow* row : rows) at = Put(at, *row);
  return std::move(tables_);
}

Tables CompileContent(const Sources& sources, ProblemList& problems) {
  Compiler compiler(problems);
  compiler.AddFont(sources.font);
  for (size_t p = 0; p < sources.pages.size(); ++p)
    compiler.AddPage(static_cast<int>(p) + 1, sources.pages[p]);
  compiler.AddBackground(sources.background);
  compiler.AddCredits(sources.credits);
  compiler.AddLogo(sources.logo);
  return compiler.Finish();
}

}  // namespace pack

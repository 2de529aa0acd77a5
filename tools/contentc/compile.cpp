/*
 * Turns a content folder into the viewer's tables. ReadContentSources loads each source and the
 * logo and refuses stray page files. CompileContent parses the font first, because pages,
 * background and credits are all parsed against it. It then flattens the pages into the page
 * store, assembles the background screen from blank rows, page 1's rows and the background's rule
 * and index rows, and builds the logo last.
 */
#include "tools/contentc/compile.h"

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "tools/contentc/content_error.h"
#include "tools/contentc/font_source.h"
#include "tools/contentc/logo_rules.h"
#include "tools/contentc/screen_rules.h"
#include "tools/contentc/screen_sources.h"

namespace {

SourceFile ReadText(const std::filesystem::path& folder, const std::string& name) {
  std::ifstream in(folder / name, std::ios::binary);
  if (!in) throw ContentError(name, 0, "cannot read the file");
  std::stringstream text;
  text << in.rdbuf();
  return {name, text.str()};
}

std::string PageName(int page) {
  char name[16];
  // Zero-padded to two digits, so page 3 reads pages/03.txt, matching the names the directory
  // check expects.
  snprintf(name, sizeof name, "pages/%02d.txt", page);
  return name;
}

void Append(std::vector<uint8_t>& table, const CellRow& row) {
  for (const Cell& cell : row.cells) {
    table.push_back(cell.code);
    table.push_back(cell.attribute);
  }
}

CellRow BlankRow() {
  return {"", 0, std::vector<Cell>(kScreenColumns, kBlankCell)};
}

}  // namespace

ContentSources ReadContentSources(const std::filesystem::path& folder) {
  ContentSources sources;
  sources.font = ReadText(folder, "font.txt");
  std::set<std::string> expected;
  for (int page = 1; page <= kPageCount; ++page) {
    sources.pages.push_back(ReadText(folder, PageName(page)));
    expected.insert(PageName(page));
  }
  // Every entry in pages/ must be one of the twelve names, so an extra file fails even after all
  // twelve were read.
  for (const auto& entry : std::filesystem::directory_iterator(folder / "pages")) {
    std::string name = "pages/" + entry.path().filename().string();
    if (!expected.count(name))
      throw ContentError(name, 0, "there are exactly twelve pages, pages/01.txt to pages/12.txt");
  }
  sources.background = ReadText(folder, "background.txt");
  sources.credits = ReadText(folder, "credits.txt");
  sources.logoName = "logo.png";
  sources.logo = ReadIndexedPng((folder / "logo.png").string(), sources.logoName);
  return sources;
}

ContentTables CompileContent(const ContentSources& sources) {
  if (sources.pages.size() != kPageCount)
    throw ContentError("pages", 0, "there are exactly twelve pages");
  ContentTables tables;
  tables.font = ParseFont(sources.font).font;

  std::vector<PageSource> pages;
  for (const SourceFile& file : sources.pages) pages.push_back(ParsePage(file, tables.font));
  // Pages go in in order, code then attribute for each cell; the preview finds a page by this
  // layout.
  for (const PageSource& page : pages)
    for (const CellRow& row : page.rows) Append(tables.pageStore, row);

  // Background row 13 is page 1's first body line; its top pixel line sits
  // above the body area and is never repainted.
  CheckTopGlyphRowClear(pages[0].rows[2], tables.font,
                        "page 1's first body line is also background row 13, whose top pixel "
                        "line no page change repaints");
  BackgroundSource background = ParseBackground(sources.background, tables.font);
  const std::array<CellRow, kPageRows>& first = pages[0].rows;
  std::vector<const CellRow*> rows(kBackgroundRows);
  CellRow blank = BlankRow();
  // Rows not set below all point at one shared blank row, which lives until the appends below are
  // done.
  for (const CellRow*& row : rows) row = &blank;
  rows[8] = &first[0];
  rows[10] = rows[12] = rows[25] = &background.rule;
  rows[11] = &first[1];
  // Background rows 13 to 24 take page 1's twelve body lines, rows[2] to rows[13].
  for (int b = 0; b < 12; ++b) rows[13 + b] = &first[2 + b];
  // Rows 26 to 28 hold the three index rows, after the rule on row 25.
  for (int i = 0; i < 3; ++i) rows[26 + i] = &background.index[i];
  for (const CellRow* row : rows) Append(tables.background, *row);

  for (const CellRow& row : ParseCredits(sources.credits, tables.font)) Append(tables.credits, row);

  LogoTables logo = BuildLogo(sources.logoName, sources.logo);
  tables.logo = std::move(logo.image);
  tables.logoPalette = std::move(logo.palette);
  return tables;
}

#include "pack/compile.h"

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "pack/content_error.h"
#include "pack/font_source.h"
#include "pack/logo_rules.h"
#include "pack/screen_rules.h"
#include "pack/screen_sources.h"

namespace pack {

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

Sources ReadContentSources(const std::filesystem::path& folder) {
  Sources sources;
  sources.font = ReadText(folder, "font.txt");
  std::set<std::string> expected;
  for (int page = 1; page <= kPageCount; ++page) {
    sources.pages.push_back(ReadText(folder, PageName(page)));
    expected.insert(PageName(page));
  }
  for (const auto& entry : std::filesystem::directory_iterator(folder / "pages")) {
    std::string name = "pages/" + entry.path().filename().string();
    if (!expected.count(name))
      throw ContentError(name, 0, "there are exactly twelve pages, pages/01.txt to pages/12.txt");
  }
  sources.background = ReadText(folder, "background.txt");
  sources.credits = ReadText(folder, "credits.txt");
  sources.logo_name = "logo.png";
  sources.logo = ReadIndexedPng((folder / "logo.png").string(), sources.logo_name);
  return sources;
}

Tables CompileContent(const Sources& sources) {
  if (sources.pages.size() != kPageCount)
    throw ContentError("pages", 0, "there are exactly twelve pages");
  Tables tables;
  const Font font = ParseFont(sources.font).font;
  tables.font.assign(font.begin(), font.end());

  std::vector<PageSource> pages;
  for (const SourceFile& file : sources.pages) pages.push_back(ParsePage(file, font));
  for (const PageSource& page : pages)
    for (const CellRow& row : page.rows) Append(tables.page_store, row);

  // Page 1's first body line is also background row 13, whose top pixel line
  // sits above the body area and is never repainted.
  const std::array<CellRow, kPageRows>& first = pages[0].rows;
  CheckTopGlyphRowClear(first[kPageTitleRows], font,
                        "page 1's first body line is also background row 13, whose top pixel "
                        "line no page change repaints");
  BackgroundSource background = ParseBackground(sources.background, font);
  std::vector<const CellRow*> rows(kBackgroundRows);
  CellRow blank = BlankRow();
  for (const CellRow*& row : rows) row = &blank;
  rows[kFirstTitleRow] = &first[0];
  rows[kSecondTitleRow] = &first[1];
  rows[kTopRuleRow] = rows[kTitleRuleRow] = rows[kBottomRuleRow] = &background.rule;
  for (int b = 0; b < kPageBodyRows; ++b) rows[kFirstBodyRow + b] = &first[kPageTitleRows + b];
  for (int i = 0; i < kIndexRows; ++i) rows[kFirstIndexRow + i] = &background.index[i];
  for (const CellRow* row : rows) Append(tables.background, *row);

  for (const CellRow& row : ParseCredits(sources.credits, font)) Append(tables.credits, row);

  LogoTables logo = BuildLogo(sources.logo_name, sources.logo);
  tables.logo = std::move(logo.image);
  tables.logo_palette = std::move(logo.palette);
  return tables;
}

}  // namespace pack

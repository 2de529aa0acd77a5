/*
 * Rules over pack::Tables, each returning empty or a one-line description of the first cell or
 * entry that breaks it. Screen views a byte vector as rows of code and attribute pairs, and
 * EveryCell runs a per-cell rule over a range of rows. FirstBrokenTableRule runs the size rule
 * first, because the other rules index into the tables at fixed offsets; it then returns the first
 * non-empty result of the rest, in a fixed order.
 */
#include "tests/content/table_rules.h"

#include <algorithm>
#include <array>
#include <functional>

namespace pack {

namespace {

constexpr int kIndexFirstRow = 26;
constexpr int kIndexRows = 3;
// Page 1 has 200 and 201; page 12 has 222 and 223, the last.
constexpr int kPageIndexFirst = 200;  // page p's pair: 2p + 198 and 2p + 199
constexpr int kPageIndexLast = 223;

struct CellAt {
  uint8_t code;
  uint8_t attribute;
};

// A cell screen of the tables, `columns` wide.
struct Screen {
  const char* name;
  // A reference to the tables' bytes, so a Screen must not outlive them.
  const std::vector<uint8_t>& bytes;
  int columns;
  CellAt At(int column, int row) const {
    // With 80 columns, cell (3, 2) starts at byte 2 * (160 + 3) = 326.
    const size_t at = 2 * (static_cast<size_t>(row) * columns + column);
    return {bytes[at], bytes[at + 1]};
  }
  // A partial trailing row is not counted.
  int Rows() const { return static_cast<int>(bytes.size() / (2 * columns)); }
};

std::string Where(const Screen& screen, int column, int row) {
  return std::string(screen.name) + " row " + std::to_string(row) + " column " +
         std::to_string(column);
}

// Every code but 0 has a character a source may write.
bool UsedCode(int code) {
  return code != 0;
}

bool LogoColour(int index) {
  // Indices outside these ranges are held to fixed greys or black by LogoRules.
  return (index >= 24 && index <= 198) || (index >= 227 && index <= 249);
}

std::string SizeRule(const Tables& t) {
  for (const content::TableEntry& table : content::kTables) {
    const size_t size = TableOf(t, table.table).size();
    if (size != table.bytes)
      return std::string(table.file_name) + " holds " + std::to_string(size) + " bytes";
  }
  return "";
}

std::string FontRule(std::span<const uint8_t> font) {
  for (int code = 0; code < 256; ++code) {
    // Codes 0, 32 and 255 must be blank and every other code must have ink.
    const bool empty = code == 0 || code == 32 || code == 255;
    if (GlyphHasInk(font, static_cast<uint8_t>(code)) == empty)
      return "glyph " + std::to_string(code) + (empty ? " has ink" : " has no ink");
  }
  for (int r = 0; r < kGlyphRows; ++r) {
    // 0x18 sets the two middle bits of the eight-pixel row.
    if (font[179 * kGlyphRows + r] != 0x18) return "glyph 179 is not the two-pixel bar";
    if (font[196 * kGlyphRows + r] != (r == 8 ? 0xFF : 0)) return "glyph 196 is not the rule";
  }
  const uint8_t dot = font[249 * kGlyphRows + 7];
  bool pair = false;
  // dot must be two adjacent pixels, 3 shifted left by 0 to 6.
  for (int k = 0; k < 7; ++k) pair = pair || dot == (3 << k);
  // A dot that is no pair fails on the first row, before any row is compared.
  for (int r = 0; r < kGlyphRows; ++r)
    if (!pair || font[249 * kGlyphRows + r] != (r == 7 || r == 8 ? dot : 0))
      return "glyph 249 is not a 2x2 dot on rows 7 and 8";
  return "";
}

// Every cell of rows [first, last] of a screen keeps `rule`, which describes a
// broken cell or returns empty.
std::string EveryCell(const Screen& screen, int first, int last,
                      const std::function<std::string(CellAt, int column, int row)>& rule) {
  for (int row = first; row <= last; ++row)
    for (int column = 0; column < screen.columns; ++column) {
      std::string broken = rule(screen.At(column, row), column, row);
      if (!broken.empty()) return Where(screen, column, row) + ": " + broken;
    }
  return "";
}

std::string InkRule(std::span<const uint8_t> font, CellAt cell, bool (*allowed)(int),
                    const char* rule) {
  // A cell without ink passes whatever its attribute.
  if (!GlyphHasInk(font, cell.code) || allowed(cell.attribute)) return "";
  return "ink in attribute " + std::to_string(cell.attribute) + "; " + rule;
}

std::string PageRules(const Tables& t) {
  const Screen pages{"page store", t.page_store, kScreenColumns};
  return EveryCell(pages, 0, pages.Rows() - 1, [&](CellAt cell, int, int row) {
    // The first two rows of each page are its titles.
    if (row % kPageRows < 2)
      return InkRule(
          t.font, cell, [](int a) { return a == 7 || a == 8; }, "titles are inked in 7 and 8");
    return InkRule(
        t.font, cell, [](int a) { return a >= 1 && a <= 15; }, "bodies are inked in 1 to 15");
  });
}

std::string BackgroundRules(const Tables& t) {
  const Screen background{"background", t.background, kScreenColumns};
  const Screen pages{"page store", t.page_store, kScreenColumns};
  // Page 1 as it shows at start: its titles in rows 8 and 11, its body in 13-24.
  std::array<int, kBackgroundRows> page_row;
  // -1 marks background rows that show no page row.
  page_row.fill(-1);
  page_row[8] = 0;
  page_row[11] = 1;
  // Background rows 13 to 24 take page rows 2 to 13.
  for (int b = 0; b < 12; ++b) page_row[13 + b] = 2 + b;
  return EveryCell(background, 0, kBackgroundRows - 1, [&](CellAt cell, int column, int row) {
    if (page_row[row] >= 0) {
      const CellAt page = pages.At(column, page_row[row]);
      if (cell.code != page.code || cell.attribute != page.attribute)
        return std::string("differs from page 1");
      // The first byte of a glyph is its top pixel row.
      if (row == 13 && t.font[cell.code * kGlyphRows] != 0)
        return std::string("ink on the top glyph row, which no page change repaints");
      return std::string();
    }
    if (row == 10 || row == 12 || row == 25) {
      const int edge = std::min(column, kScreenColumns - 1 - column);
      // Columns 0 and the last take 15, the next ones in take 7, all others 8.
      const int attribute = edge == 0 ? 15 : edge == 1 ? 7 : 8;
      if (cell.code != 196 || cell.attribute != attribute) return std::string("not the rule");
      return std::string();
    }
    if (row >= kIndexFirstRow && row < kIndexFirstRow + kIndexRows) {
      // Row 26 indexes pages 1 to 5, row 27 pages 6 to 10, and row 28 pages 11 and 12, capped by
      // the min.
      const int first_page = 5 * (row - kIndexFirstRow) + 1;
      const int last_page = std::min(first_page + 4, 12);
      const int a = cell.attribute;
      // For row 26 an entry attribute lies in 200 to 209.
      const bool entry = a >= 2 * first_page + 198 && a <= 2 * last_page + 199;
      if (GlyphHasInk(t.font, cell.code) && !entry && a != 7 && a != 8 && a != 11)
        return "index ink in attribute " + std::to_string(a);
      return std::string();
    }
    return GlyphHasInk(t.font, cell.code) ? std::string("ink in a blank row") : std::string();
  });
}

// Attributes 16-23 nowhere; 200-223 in the index rows only, each of them there.
std::string AttributeRules(const Tables& t) {
  // Marks each attribute met anywhere in the index rows of the background.
  std::array<bool, 256> in_index{};
  const Screen background{"background", t.background, kScreenColumns};
  for (int row = kIndexFirstRow; row < kIndexFirstRow + kIndexRows; ++row)
    for (int column = 0; column < kScreenColumns; ++column)
      in_index[background.At(column, row).attribute] = true;
  for (int a = kPageIndexFirst; a <= kPageIndexLast; ++a)
    if (!in_index[a]) return "attribute " + std::to_string(a) + " is missing from the page index";
  const Screen screens[] = {{"page store", t.page_store, kScreenColumns},
                            background,
                            {"credits", t.credits, kCreditsColumns}};
  for (const Screen& screen : screens) {
    std::string broken = EveryCell(screen, 0, screen.Rows() - 1, [&](CellAt cell, int, int row) {
      const int a = cell.attribute;
      // The background is told from the other screens by the address of its bytes.
      const bool index_row = &screen.bytes == &t.background && row >= kIndexFirstRow &&
                             row < kIndexFirstRow + kIndexRows;
      if (a >= 16 && a <= 23) return "transition attribute " + std::to_string(a);
      if (a >= kPageIndexFirst && a <= kPageIndexLast && !index_row)
        return "page index attribute " + std::to_string(a) + " outside the index";
      if (!UsedCode(cell.code)) return "character code " + std::to_string(cell.code);
      return std::string();
    });
    if (!broken.empty()) return broken;
  }
  return "";
}

std::string CreditsRules(const Tables& t) {
  const Screen credits{"credits", t.credits, kCreditsColumns};
  return EveryCell(credits, 0, kCreditsRows - 1, [&](CellAt cell, int, int) {
    return InkRule(
        t.font, cell, [](int a) { return a == 5 || a == 8 || a == 13; },
        "credits are inked in 5, 8 and 13");
  });
}

std::string LogoRules(const Tables& t) {
  for (size_t i = 0; i < t.logo.size(); ++i)
    if (t.logo[i] != 0 && !LogoColour(t.logo[i]))
      return "logo pixel " + std::to_string(i) + " uses index " + std::to_string(t.logo[i]);
  for (int index = 0; index < 256; ++index) {
    // Outside the logo colours, 200 to 225 must be grey, 21 for even and 42 for odd indices, and
    // all others 0.
    const int grey = index >= 200 && index <= 225 ? (index % 2 == 0 ? 21 : 42) : 0;
    for (int k = 0; k < 3; ++k) {
      const int level = t.logo_palette[3 * index + k];
      // No entry may exceed 63, the top DAC level.
      if (level > 63 || (!LogoColour(index) && level != grey))
        return "logo palette entry " + std::to_string(index) + " holds level " +
               std::to_string(level);
    }
  }
  return "";
}

}  // namespace

std::string FirstBrokenTableRule(const Tables& tables) {
  std::string broken = SizeRule(tables);
  if (!broken.empty()) return broken;
  // All six rules are evaluated before the list is walked; the first non-empty one in this order
  // is returned.
  for (auto rule : {FontRule(tables.font), PageRules(tables), BackgroundRules(tables),
                    AttributeRules(tables), CreditsRules(tables), LogoRules(tables)})
    if (!rule.empty()) return rule;
  return "";
}

}  // namespace pack

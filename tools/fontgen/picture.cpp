/*
 * Pictures of '#' and '.' become glyph rows: either a few rows placed from a chosen row, or a
 * whole sheet cut into 8-column slices, one per character, each added to the builder.
 */
#include "tools/fontgen/picture.h"

#include <vector>

namespace fontgen {

namespace {

uint8_t PictureRow(std::string_view row) {
  if (row.size() != kColumns || row.find_first_not_of("#.") != std::string_view::npos)
    Fail("a picture row is 8 of '#' and '.': '" + std::string(row) + "'");
  uint8_t bits = 0;
  // Each character shifts in as the next lower bit, so the first ends up as bit 7: '#.....##'
  // gives 0x83.
  for (char c : row) bits = static_cast<uint8_t>(bits << 1 | (c == '#'));
  return bits;
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    // Empty lines, such as one left by a leading or doubled newline, are dropped, so a raw string
    // may start on its own line.
    if (end != 0) lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace

Glyph PictureRows(std::initializer_list<std::string_view> rows, int first_row) {
  if (first_row < 0 || first_row + static_cast<int>(rows.size()) > pack::kGlyphRows)
    Fail("a picture runs outside the glyph's 16 rows");
  Glyph glyph{};
  int r = first_row;
  for (std::string_view row : rows) glyph[r++] = PictureRow(row);
  return glyph;
}

void AddSheet(FontBuilder& font, std::u32string_view characters, std::string_view picture) {
  const std::vector<std::string_view> lines = Lines(picture);
  // Glyphs sit 9 characters apart, 8 cells and one space, with no space after the last, so three
  // glyphs need rows of 26 characters.
  const size_t width = characters.size() * (kColumns + 1) - 1;
  if (lines.size() != pack::kGlyphRows) Fail("a sheet has 16 rows");
  for (std::string_view line : lines)
    if (line.size() != width)
      Fail("a sheet row is one glyph row a character: '" + std::string(line) + "'");
  for (size_t i = 0; i < characters.size(); ++i) {
    Glyph glyph;
    for (int r = 0; r < pack::kGlyphRows; ++r)
      glyph[r] = PictureRow(lines[r].substr(i * (kColumns + 1), kColumns));
    font.Add(characters[i], glyph);
  }
}

}  // namespace fontgen

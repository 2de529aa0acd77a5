#include "pack/font_source.h"

#include <algorithm>
#include <string>

#include "pack/cp437.h"

namespace pack {

namespace {

bool EmptyGlyph(int code) {
  return code == 0 || code == 32 || code == 255;
}

// A glyph's header with its character, "glyph 65 A"; the character may be
// left out.
std::string Header(int code) {
  std::string bare = "glyph " + std::to_string(code);
  return EmptyGlyph(code) ? bare : bare + " " + Cp437Text(static_cast<uint8_t>(code));
}

uint8_t ParseGlyphRow(FileProblems& problems, const SourceLine& line) {
  const size_t wrong = std::min(line.text.find_first_not_of("#."), line.text.size());
  if (line.text.size() != 8 || wrong < 8) {
    // The first character out of place: one that is not a cell, the ninth,
    // or one past a short row's end.
    problems.Add({line.number, static_cast<int>(std::min<size_t>(wrong, 8)) + 1},
                 "a glyph row is 8 cells of '#' (ink) and '.' (none)");
    return 0;
  }
  uint8_t bits = 0;
  for (char c : line.text) bits = static_cast<uint8_t>((bits << 1) | (c == '#' ? 1 : 0));
  return bits;
}

// A glyph out of its place ends the check: the glyphs after it cannot be
// told.
void CheckHeader(FileProblems& problems, const SourceLine& line, int code) {
  const std::string bare = "glyph " + std::to_string(code);
  const std::string full = Header(code);
  if (line.text != full && line.text != bare)
    problems.End(line.number,
                 "expected the header of glyph " + std::to_string(code) + ", '" + full + "'");
}

// The first cell of the glyph that differs from `shape`, if any.
std::optional<At> FirstDifference(const FontSource& source, int code,
                                  const std::array<uint8_t, kGlyphRows>& shape) {
  for (int r = 0; r < kGlyphRows; ++r) {
    const int differs = source.Row(static_cast<uint8_t>(code), r) ^ shape[r];
    for (int k = 0; k < 8; ++k)
      if (differs & (0x80 >> k)) return At(source.row_line[code * kGlyphRows + r], k + 1);
  }
  return std::nullopt;
}

void CheckExactShape(FontSource& source, FileProblems& problems, int code,
                     const std::array<uint8_t, kGlyphRows>& shape, const char* description) {
  if (std::optional<At> at = FirstDifference(source, code, shape))
    source.broken[code] =
        problems.Add(*at, "glyph " + std::to_string(code) + " must be " + description);
}

void CheckGlyphRules(FontSource& source, FileProblems& problems) {
  for (int code = 0; code < 256; ++code) {
    if (EmptyGlyph(code)) {
      // The first ink of a glyph that must have none.
      if (std::optional<At> at = FirstDifference(source, code, {}))
        source.broken[code] = problems.Add(
            *at, "glyph " + std::to_string(code) + " must be empty (0, 32 and 255 have no ink)");
    } else if (!source.HasInk(static_cast<uint8_t>(code))) {
      source.broken[code] =
          problems.Add(source.header_line[code], "glyph " + std::to_string(code) +
                                                     " has no ink; only 0, 32 and 255 are empty");
    }
  }
  std::array<uint8_t, kGlyphRows> bar;
  bar.fill(0x18);
  CheckExactShape(source, problems, 179, bar, "│, a bar: ink in the two middle cells of every row");
  std::array<uint8_t, kGlyphRows> rule{};
  rule[8] = 0xFF;
  CheckExactShape(source, problems, 196, rule,
                  "─, the rule: ink in every cell of the ninth row and nowhere else");
  // The dot may stand in any two neighbouring columns; its rows are fixed.
  uint8_t dot_row = source.Row(249, 7);
  bool pair = false;
  for (int k = 0; k < 7; ++k) pair = pair || dot_row == (3 << k);
  std::array<uint8_t, kGlyphRows> dot{};
  dot[7] = dot[8] = pair ? dot_row : 0x18;
  CheckExactShape(source, problems, 249, dot,
                  "∙, a dot: ink in two neighbouring cells of the eighth and ninth rows only");
}

}  // namespace

FontSource ParseFont(const SourceFile& file, FileProblems& problems) {
  FontSource source;
  LineReader lines(file);
  int last = 1;  // the last line taken, for a font that ends early
  for (int code = 0; code < 256; ++code) {
    std::optional<SourceLine> header = lines.Next();
    if (!header)
      problems.End(
          last, "the font ends before glyph " + std::to_string(code) + "; it holds all 256 glyphs");
    last = source.header_line[code] = header->number;
    CheckHeader(problems, *header, code);
    for (int r = 0; r < kGlyphRows; ++r) {
      if (!lines.Peek() || lines.Peek()->text.starts_with("glyph "))
        problems.End(source.header_line[code], "glyph " + std::to_string(code) + " has " +
                                                   std::to_string(r) + " rows; a glyph has 16");
      std::optional<SourceLine> row = lines.Next();
      last = source.row_line[code * kGlyphRows + r] = row->number;
      source.font[code * kGlyphRows + r] = ParseGlyphRow(problems, *row);
    }
  }
  if (lines.Peek()) problems.Add(lines.Peek()->number, "text after glyph 255, the last glyph");
  CheckGlyphRules(source, problems);
  return source;
}

std::string FontGlyphsText(const Font& font) {
  std::string text;
  for (int code = 0; code < 256; ++code) {
    text += (code ? "\n" : "") + Header(code) + "\n";
    for (int r = 0; r < kGlyphRows; ++r) {
      for (int c = 0; c < 8; ++c) text += (font[code * kGlyphRows + r] & (0x80 >> c)) ? '#' : '.';
      text += '\n';
    }
  }
  return text;
}

}  // namespace pack

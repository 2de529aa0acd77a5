#include "pack/font_source.h"

#include <string>

#include "pack/content_error.h"

namespace pack {

namespace {

// How the header writes the glyph's own character, or "" where it shows none.
std::string HeaderCharacter(int code) {
  if (code > 32 && code < 127) return std::string(1, static_cast<char>(code));
  if (code == 179) return "│";
  if (code == 196) return "─";
  if (code == 249) return "∙";
  return "";
}

uint8_t ParseGlyphRow(const std::string& file, const SourceLine& line) {
  if (line.text.size() != 8 || line.text.find_first_not_of("#.") != std::string_view::npos)
    throw ContentError(file, line.number, "a glyph row is 8 cells of '#' (ink) and '.' (none)");
  uint8_t bits = 0;
  for (char c : line.text) bits = static_cast<uint8_t>((bits << 1) | (c == '#' ? 1 : 0));
  return bits;
}

// A glyph's header: "glyph 65 A", where the character may be left out.
void CheckHeader(const std::string& file, const SourceLine& line, int code) {
  std::string bare = "glyph " + std::to_string(code);
  std::string shown = HeaderCharacter(code);
  std::string full = shown.empty() ? bare : bare + " " + shown;
  if (line.text != full && line.text != bare)
    throw ContentError(file, line.number,
                       "expected the header of glyph " + std::to_string(code) + ", '" + full + "'");
}

void CheckExactShape(const std::string& file, int line, const Font& font, int code,
                     const std::array<uint8_t, kGlyphRows>& shape, const char* description) {
  for (int r = 0; r < kGlyphRows; ++r)
    if (font[code * kGlyphRows + r] != shape[r])
      throw ContentError(file, line,
                         "glyph " + std::to_string(code) + " must be " + description +
                             "; its row " + std::to_string(r) + " differs");
}

void CheckGlyphRules(const FontSource& source, const std::string& file) {
  for (int code = 0; code < 256; ++code) {
    bool must_be_empty = code == 0 || code == 32 || code == 255;
    if (GlyphHasInk(source.font, static_cast<uint8_t>(code)) == must_be_empty)
      throw ContentError(file, source.header_line[code],
                         "glyph " + std::to_string(code) +
                             (must_be_empty ? " must be empty (0, 32 and 255 have no ink)"
                                            : " has no ink; only 0, 32 and 255 are empty"));
  }
  std::array<uint8_t, kGlyphRows> bar;
  bar.fill(0x18);
  CheckExactShape(file, source.header_line[179], source.font, 179, bar,
                  "a bar in columns 3 and 4 over all 16 rows");
  std::array<uint8_t, kGlyphRows> rule{};
  rule[8] = 0xFF;
  CheckExactShape(file, source.header_line[196], source.font, 196, rule,
                  "the rule: ink on row 8 only, all 8 columns");
  // The dot may stand in any two neighbouring columns; its rows are fixed.
  uint8_t dot_row = source.font[249 * kGlyphRows + 7];
  bool pair = false;
  for (int k = 0; k < 7; ++k) pair = pair || dot_row == (3 << k);
  std::array<uint8_t, kGlyphRows> dot{};
  dot[7] = dot[8] = pair ? dot_row : 0x18;
  CheckExactShape(file, source.header_line[249], source.font, 249, dot,
                  "a dot of 2x2 pixels in rows 7 and 8");
}

}  // namespace

FontSource ParseFont(const SourceFile& file) {
  FontSource source;
  std::vector<SourceLine> lines = ContentLines(file);
  size_t next = 0;
  for (int code = 0; code < 256; ++code) {
    if (next >= lines.size())
      throw ContentError(
          file.name, lines.empty() ? 1 : lines.back().number,
          "the font ends before glyph " + std::to_string(code) + "; it holds all 256 glyphs");
    source.header_line[code] = lines[next].number;
    CheckHeader(file.name, lines[next++], code);
    for (int r = 0; r < kGlyphRows; ++r) {
      if (next >= lines.size() || lines[next].text.starts_with("glyph "))
        throw ContentError(file.name, source.header_line[code],
                           "glyph " + std::to_string(code) + " has " + std::to_string(r) +
                               " rows; a glyph has 16");
      source.font[code * kGlyphRows + r] = ParseGlyphRow(file.name, lines[next++]);
    }
  }
  if (next < lines.size())
    throw ContentError(file.name, lines[next].number, "text after glyph 255, the last glyph");
  CheckGlyphRules(source, file.name);
  return source;
}

}  // namespace pack

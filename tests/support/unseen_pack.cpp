/*
 * Writes a variant of the built-in pack with altered words and a page 2 built from rows of
 * coloured UTF-8 segments. It can also draw that page's expected body as palette indices from the
 * built-in font file. BodyRows is the single source for both the page markup WriteUnseenPack emits
 * and the reference ReferenceBody draws, so they cannot drift apart. Text becomes cells through
 * code page 437 codes from iconv, and each cell is drawn from a 16-row glyph. UnseenPageDifference
 * reports the first pixel where an indexed screenshot departs from that reference.
 */
#include "tests/support/unseen_pack.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <vector>

#include "tests/support/built_in_pack.h"

namespace testsupport {

namespace {

// A run of a row's text in one colour.
struct Segment {
  int colour;
  std::string text;  // UTF-8
};
using Row = std::vector<Segment>;

size_t Cells(const std::string& text) {
  size_t cells = 0;
  // Counts UTF-8 lead bytes only, skipping 10xxxxxx continuation bytes; "Café" is 5 bytes but 4
  // cells.
  for (char c : text) cells += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return cells;
}

std::string Repeat(const std::string& text, size_t times) {
  std::string out;
  while (times--) out += text;
  return out;
}

std::string Padded(const std::string& text, size_t cells) {
  // Pads to `cells` display cells, not bytes, so accented text lines up with the frame columns.
  return text + std::string(cells - Cells(text), ' ');
}

struct Track {
  const char *number, *title, *artist, *time;
};
const Track kTracks[] = {
    {"01", "Café Noir", "Señora Núñez", "4:12"},  {"02", "Über den Wolken", "Fjärd", "3:48"},
    {"03", "Garçon Électrique", "Nöjd", "5:20"},  {"04", "Åskväder", "Ñandú", "2:56"},
    {"05", "Déjà Vu at Dawn", "Château", "6:05"}, {"06", "Frühling ½ Time", "Ça Va", "4:40"},
};
// Inner widths in cells; each column also gets one border character.
constexpr size_t kWidths[] = {4, 21, 14, 6};  // the frame's four columns, inside

// A frame line: `left`, each column's width of `line` parted by `joint`, `right`.
Row FrameRow(const char* left, const char* line, const char* joint, const char* right) {
  // Every body row starts with two blank cells before its frame.
  std::string text = std::string("  ") + left;
  for (size_t i = 0; i < std::size(kWidths); ++i)
    text += Repeat(line, kWidths[i]) + (i + 1 < std::size(kWidths) ? joint : right);
  // Frame lines are all in colour 8.
  return {{8, text}};
}

Row FramedRow(const std::array<Segment, 4>& fields) {
  Row row{{8, "  ║"}};
  for (size_t i = 0; i < fields.size(); ++i) {
    // The leading space is part of the column width; for example, " No" fills 3 of the 4 cells and
    // one pad space follows.
    row.push_back({fields[i].colour, Padded(" " + fields[i].text, kWidths[i])});
    row.push_back({8, i + 1 < fields.size() ? "│" : "║"});
  }
  return row;
}

// Page 2's twelve body rows.
std::vector<Row> BodyRows() {
  std::vector<Row> rows;
  rows.push_back(FrameRow("╔", "═", "╤", "╗"));
  rows.push_back(FramedRow({{{3, "No"}, {3, "Title"}, {3, "Artist"}, {3, "Time"}}}));
  rows.push_back(FrameRow("╟", "─", "┼", "╢"));
  for (const Track& t : kTracks)
    rows.push_back(FramedRow({{{15, t.number}, {15, t.title}, {11, t.artist}, {7, t.time}}}));
  rows.push_back(FrameRow("╚", "═", "╧", "╝"));
  // Covers block shades, half blocks and symbols from code page 437's upper half, in three
  // colours.
  rows.push_back({{7, "  ░▒▓█ ▀▄▌▐ "}, {14, "«Fin»"}, {10, " ¿Qué? ±µßΩ ∞≈≤≥ ÷° ·²■ ¢£¥ƒ"}});
  rows.push_back({{9, "  ┌─┬─┐ ╓╥╖ ╒╤╕ ─┼─ ╞╪╡ ╟╫╢"}});
  return rows;
}

std::string Markup(const Row& row) {
  std::ostringstream text;
  // Each row is a B line whose leading number is its first segment's colour, then each segment as
  // {colour} followed by its text.
  text << "B " << row.front().colour << "|";
  for (const Segment& segment : row) text << "{" << segment.colour << "}" << segment.text;
  return text.str();
}

// The codes of UTF-8 text in code page 437, by iconv.
std::vector<uint8_t> Codes(const std::string& text) {
  iconv_t convert = iconv_open("CP437", "UTF-8");
  std::string in_bytes = text;
  // Code page 437 is one byte per character and UTF-8 at least one, so the input's byte count is
  // enough room.
  std::vector<char> out(text.size());
  char* in = in_bytes.data();
  char* at = out.data();
  size_t in_left = in_bytes.size(), out_left = out.size();
  // A character with no code page 437 code, or a failed iconv_open, makes the whole conversion
  // count as failed.
  const bool whole = convert != reinterpret_cast<iconv_t>(-1) &&
                     iconv(convert, &in, &in_left, &at, &out_left) != static_cast<size_t>(-1);
  if (convert != reinterpret_cast<iconv_t>(-1)) iconv_close(convert);
  // An empty result draws nothing for the segment and advances no columns.
  if (!whole) return {};
  return std::vector<uint8_t>(out.data(), at);
}

// The glyphs of a font source: "glyph N ..." then 16 rows of '#' and '.'.
std::vector<std::string> FontRows(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> rows;
  for (std::string line; std::getline(in, line);)
    if (line.size() == 8 && line.find_first_not_of("#.") == std::string::npos) rows.push_back(line);
  return rows;
}

constexpr int kBodyTop = 209;  // a page change paints the body a line low
constexpr int kBodyLines = 192;
constexpr int kWidth = 640;

// The body's palette indices, 640 x 192 from line 209: ink in its cell's
// colour, colour 0 elsewhere.
std::vector<uint8_t> ReferenceBody() {
  const std::vector<std::string> font = FontRows(INFOVIEW_CONTENT_DIR "/font.txt");
  std::vector<uint8_t> pixels(kWidth * kBodyLines, 0);
  // A font without exactly 256 glyphs of 16 rows yields an empty reference, which
  // UnseenPageDifference reports.
  if (font.size() != 256 * 16) return {};
  const std::vector<Row> rows = BodyRows();
  for (size_t r = 0; r < rows.size(); ++r) {
    int column = 0;
    for (const Segment& segment : rows[r])
      for (uint8_t code : Codes(segment.text)) {
        for (int y = 0; y < 16; ++y)
          for (int x = 0; x < 8; ++x)
            if (font[code * 16 + y][x] == '#')
              pixels[(r * 16 + y) * kWidth + column * 8 + x] = static_cast<uint8_t>(segment.colour);
        ++column;
      }
  }
  return pixels;
}

}  // namespace

void WriteUnseenPack(const std::filesystem::path& folder) {
  CopyBuiltInPack(folder);
  // The pack is left without font.txt, so the built-in font is used when it is shown.
  std::filesystem::remove(folder / "font.txt");
  // Rewrites a file, swapping one letter for another only on lines that start with `tag`.
  auto swap_letters = [&](const char* file, const std::string& tag, char from, char to) {
    std::ifstream in(folder / file);
    std::string text;
    for (std::string line; std::getline(in, line);) {
      if (line.starts_with(tag)) std::replace(line.begin(), line.end(), from, to);
      text += line + "\n";
    }
    in.close();
    std::ofstream(folder / file, std::ios::trunc) << text;
  };
  swap_letters("pages/01.txt", "B ", 'a', 'o');
  swap_letters("credits.txt", "C ", 'e', 'i');
  std::ofstream page(folder / "pages/02.txt", std::ios::trunc);
  // The title lines use the same {colour} switches as the body rows.
  page << "T 7|                               F{8}RAMED {7}T{8}RACKS\n"
       << "T 8|                          six tunes nobody has heard\n";
  for (const Row& row : BodyRows()) page << Markup(row) << "\n";
}

std::string UnseenPageDifference(const Screenshot& shot) {
  const std::vector<uint8_t> reference = ReferenceBody();
  if (reference.empty()) return "the reference cannot be drawn (no font or no iconv)";
  // The screen must be 640 wide, tall enough for the body, and indexed.
  if (shot.width != kWidth || shot.height < kBodyTop + kBodyLines || shot.indices.empty())
    return "not an indexed 640x480 screen";
  for (int y = 0; y < kBodyLines; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const uint8_t expected = reference[y * kWidth + x];
      const uint8_t shown = shot.indices[shot.Pixel(x, kBodyTop + y)];
      if (shown != expected) {
        std::ostringstream where;
        where << "pixel (" << x << ", " << kBodyTop + y << ") is colour " << int{shown} << ", not "
              << int{expected};
        return where.str();
      }
    }
  // Empty means every body pixel matched.
  return "";
}

}  // namespace testsupport

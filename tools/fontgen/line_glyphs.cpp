#include "tools/fontgen/line_glyphs.h"

namespace fontgen {

namespace {

enum class Line { kNone, kSingle, kDouble };

struct Arms {
  Line up, down, left, right;
};

constexpr Line N = Line::kNone;
constexpr Line S = Line::kSingle;
constexpr Line D = Line::kDouble;

// Each character by the lines that leave it: up, down, left, right.
constexpr struct {
  char32_t character;
  Arms arms;
} kLineCharacters[] = {
    {U'│', {S, S, N, N}}, {U'┤', {S, S, S, N}}, {U'╡', {S, S, D, N}}, {U'╢', {D, D, S, N}},
    {U'╖', {N, D, S, N}}, {U'╕', {N, S, D, N}}, {U'╣', {D, D, D, N}}, {U'║', {D, D, N, N}},
    {U'╗', {N, D, D, N}}, {U'╝', {D, N, D, N}}, {U'╜', {D, N, S, N}}, {U'╛', {S, N, D, N}},
    {U'┐', {N, S, S, N}}, {U'└', {S, N, N, S}}, {U'┴', {S, N, S, S}}, {U'┬', {N, S, S, S}},
    {U'├', {S, S, N, S}}, {U'─', {N, N, S, S}}, {U'┼', {S, S, S, S}}, {U'╞', {S, S, N, D}},
    {U'╟', {D, D, N, S}}, {U'╚', {D, N, N, D}}, {U'╔', {N, D, N, D}}, {U'╩', {D, N, D, D}},
    {U'╦', {N, D, D, D}}, {U'╠', {D, D, N, D}}, {U'═', {N, N, D, D}}, {U'╬', {D, D, D, D}},
    {U'╧', {S, N, D, D}}, {U'╨', {D, N, S, S}}, {U'╤', {N, S, D, D}}, {U'╥', {N, D, S, S}},
    {U'╙', {D, N, N, S}}, {U'╘', {S, N, N, D}}, {U'╒', {N, S, N, D}}, {U'╓', {N, D, N, S}},
    {U'╫', {D, D, S, S}}, {U'╪', {S, S, D, D}}, {U'┘', {S, N, S, N}}, {U'┌', {N, S, N, S}},
};

// Where the lines run: the single line, the two of a double line, and the
// band from the first of those to the second.
constexpr int kBarLeft = 3, kBarRight = 4;        // │
constexpr int kRuleRow = 8;                       // ─
constexpr int kDoubleLeft = 1, kDoubleRight = 6;  // ║: columns 1-2 and 5-6
constexpr int kDoubleTop = 7, kDoubleBottom = 9;  // ═: rows 7 and 9
constexpr int kLastRow = pack::kGlyphRows - 1;
constexpr int kLastColumn = kColumns - 1;

void Fill(Glyph& glyph, int left, int right, int top, int bottom, bool ink) {
  const uint8_t columns = static_cast<uint8_t>((0xFF >> left) & (0xFF << (kLastColumn - right)));
  for (int r = 0; r < pack::kGlyphRows; ++r)
    if (r >= top && r <= bottom)
      glyph[r] = static_cast<uint8_t>(ink ? glyph[r] | columns : glyph[r] & ~columns);
}

Line Kind(Line a, Line b) {
  return a != Line::kNone ? a : b;
}

Glyph LineGlyph(const Arms& arms) {
  const Line across = Kind(arms.left, arms.right);  // the kind of the horizontal line
  const Line upright = Kind(arms.up, arms.down);    // and of the vertical one
  const bool through_across = arms.left != N && arms.right != N;
  const bool through_upright = arms.up != N && arms.down != N;
  Glyph glyph{};

  // A double line is a band with its middle cut out, up to the centre; the
  // band reaches as far as the other line's outer edge (or its single line).
  const int band_top = across == D ? kDoubleTop : kRuleRow;
  const int band_bottom = across == D ? kDoubleBottom : kRuleRow;
  const int band_left = upright == D ? kDoubleLeft : kBarLeft;
  const int band_right = upright == D ? kDoubleRight : kBarRight;
  if (arms.up == D) Fill(glyph, kDoubleLeft, kDoubleRight, 0, band_bottom, true);
  if (arms.down == D) Fill(glyph, kDoubleLeft, kDoubleRight, band_top, kLastRow, true);
  if (arms.left == D) Fill(glyph, 0, band_right, kDoubleTop, kDoubleBottom, true);
  if (arms.right == D) Fill(glyph, band_left, kLastColumn, kDoubleTop, kDoubleBottom, true);
  if (arms.up == D) Fill(glyph, kBarLeft, kBarRight, 0, kRuleRow, false);
  if (arms.down == D) Fill(glyph, kBarLeft, kBarRight, kRuleRow, kLastRow, false);
  if (arms.left == D) Fill(glyph, 0, kBarRight, kRuleRow, kRuleRow, false);
  if (arms.right == D) Fill(glyph, kBarLeft, kLastColumn, kRuleRow, kRuleRow, false);

  // A single line ends on the near line of a double line that goes on past
  // it, and on the far one of a double line that turns there.
  const int up_end = across != D ? kRuleRow : through_across ? kDoubleTop : kDoubleBottom;
  const int down_start = across != D ? kRuleRow : through_across ? kDoubleBottom : kDoubleTop;
  const int left_end = upright != D ? kBarRight : through_upright ? kDoubleLeft + 1 : kDoubleRight;
  const int right_start = upright != D      ? kBarLeft
                          : through_upright ? kDoubleRight - 1
                                            : kDoubleLeft;
  if (arms.up == S) Fill(glyph, kBarLeft, kBarRight, 0, up_end, true);
  if (arms.down == S) Fill(glyph, kBarLeft, kBarRight, down_start, kLastRow, true);
  if (arms.left == S) Fill(glyph, 0, left_end, kRuleRow, kRuleRow, true);
  if (arms.right == S) Fill(glyph, right_start, kLastColumn, kRuleRow, kRuleRow, true);
  return glyph;
}

}  // namespace

void AddLineGlyphs(FontBuilder& font) {
  for (const auto& [character, arms] : kLineCharacters) font.Add(character, LineGlyph(arms));
}

void AddBlockGlyphs(FontBuilder& font) {
  Glyph full, upper{}, lower{}, left{}, right{}, light, medium;
  full.fill(0xFF);
  for (int r = 0; r < pack::kGlyphRows; ++r) {
    (r < pack::kGlyphRows / 2 ? upper : lower)[r] = 0xFF;
    left[r] = 0xF0;
    right[r] = 0x0F;
    // A quarter and a half of the pixels, in patterns whose periods divide
    // the cell's sides.
    light[r] = r % 2 ? 0x22 : 0x88;
    medium[r] = r % 2 ? 0x55 : 0xAA;
  }
  font.Add(U'█', full);
  font.Add(U'▀', upper);
  font.Add(U'▄', lower);
  font.Add(U'▌', left);
  font.Add(U'▐', right);
  font.Add(U'░', light);
  font.Add(U'▒', medium);
  font.Add(U'▓', Inverted(light));
}

}  // namespace fontgen

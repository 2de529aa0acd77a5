#include "tools/fontgen/accented_glyphs.h"

#include <initializer_list>
#include <string_view>

#include "tools/fontgen/picture.h"

namespace fontgen {

namespace {

struct Mark {
  std::initializer_list<std::string_view> rows;
  int lower_bottom;    // its last row over a lower case letter
  int capital_bottom;  // and over a capital
};

const Mark kAcute{{"....##..", "...##..."}, 4, 1};
const Mark kGrave{{".##.....", "..##...."}, 4, 1};
const Mark kCircumflex{{"..###...", ".##.##.."}, 4, 1};
const Mark kDiaeresis{{".##.##..", ".##.##.."}, 4, 1};
const Mark kTilde{{".###.##.", "##.###.."}, 4, 1};
// The ring stands on a capital's apex: there is no room for a gap.
const Mark kRing{{"..###...", ".##.##..", "..###..."}, 4, 2};
const Mark kCedilla{{"...##...", ".###...."}, 14, 14};

constexpr char32_t kDotlessI = U'ı';  // not in the code page: made here for ì í î ï

const struct {
  char32_t character;
  char32_t base;
  const Mark& mark;
} kAccented[] = {
    {U'Ç', U'C', kCedilla},
    {U'ü', U'u', kDiaeresis},
    {U'é', U'e', kAcute},
    {U'â', U'a', kCircumflex},
    {U'ä', U'a', kDiaeresis},
    {U'à', U'a', kGrave},
    {U'å', U'a', kRing},
    {U'ç', U'c', kCedilla},
    {U'ê', U'e', kCircumflex},
    {U'ë', U'e', kDiaeresis},
    {U'è', U'e', kGrave},
    {U'ï', kDotlessI, kDiaeresis},
    {U'î', kDotlessI, kCircumflex},
    {U'ì', kDotlessI, kGrave},
    {U'Ä', U'A', kDiaeresis},
    {U'Å', U'A', kRing},
    {U'É', U'E', kAcute},
    {U'ô', U'o', kCircumflex},
    {U'ö', U'o', kDiaeresis},
    {U'ò', U'o', kGrave},
    {U'û', U'u', kCircumflex},
    {U'ù', U'u', kGrave},
    {U'ÿ', U'y', kDiaeresis},
    {U'Ö', U'O', kDiaeresis},
    {U'Ü', U'U', kDiaeresis},
    {U'á', U'a', kAcute},
    {U'í', kDotlessI, kAcute},
    {U'ó', U'o', kAcute},
    {U'ú', U'u', kAcute},
    {U'ñ', U'n', kTilde},
    {U'Ñ', U'N', kTilde},
};

Glyph MarkGlyph(const Mark& mark, bool capital) {
  const int bottom = capital ? mark.capital_bottom : mark.lower_bottom;
  return PictureRows(mark.rows, bottom + 1 - static_cast<int>(mark.rows.size()));
}

}  // namespace

void AddAccentedGlyphs(FontBuilder& font) {
  // i without its dot: the rows from the x-height down.
  const Glyph dotless_i = Rows(font.Of(U'i'), 6, pack::kGlyphRows - 1);
  for (const auto& [character, base, mark] : kAccented) {
    const bool capital = base >= U'A' && base <= U'Z';
    const Glyph& letter = base == kDotlessI ? dotless_i : font.Of(base);
    font.Add(character, Overlay(letter, MarkGlyph(mark, capital)));
  }
}

}  // namespace fontgen

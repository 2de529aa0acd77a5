// The built-in font's line characters join whatever stands next to them: the
// ink on each side of a glyph depends only on the kind of line that leaves it
// there (none, single, double), and a line leaves the top as it enters the
// bottom, the left as it enters the right.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "pack/cp437.h"
#include "pack/font_source.h"
#include "tests/pack/test_sources.h"

namespace pack {

namespace {

// The lines leaving each character, up, down, left and right: '.' none,
// 's' single, 'd' double.
const struct {
  char32_t character;
  const char* arms;
} kLineCharacters[] = {
    {U'│', "ss.."}, {U'┤', "sss."}, {U'╡', "ssd."}, {U'╢', "dds."}, {U'╖', ".ds."}, {U'╕', ".sd."},
    {U'╣', "ddd."}, {U'║', "dd.."}, {U'╗', ".dd."}, {U'╝', "d.d."}, {U'╜', "d.s."}, {U'╛', "s.d."},
    {U'┐', ".ss."}, {U'└', "s..s"}, {U'┴', "s.ss"}, {U'┬', ".sss"}, {U'├', "ss.s"}, {U'─', "..ss"},
    {U'┼', "ssss"}, {U'╞', "ss.d"}, {U'╟', "dd.s"}, {U'╚', "d..d"}, {U'╔', ".d.d"}, {U'╩', "d.dd"},
    {U'╦', ".ddd"}, {U'╠', "dd.d"}, {U'═', "..dd"}, {U'╬', "dddd"}, {U'╧', "s.dd"}, {U'╨', "d.ss"},
    {U'╤', ".sdd"}, {U'╥', ".dss"}, {U'╙', "d..s"}, {U'╘', "s..d"}, {U'╒', ".s.d"}, {U'╓', ".d.s"},
    {U'╫', "ddss"}, {U'╪', "ssdd"}, {U'┘', "s.s."}, {U'┌', ".s.s"},
};

Font BuiltInFont() {
  ProblemList problems;
  Font font{};
  problems.Run(kFontName,
               [&](FileProblems& file) { font = ParseFont(*ShippedSources().font, file).font; });
  EXPECT_TRUE(problems.empty());
  return font;
}

// The ink along one side of a glyph: a row (top, bottom) or a column (left,
// right) as a bit pattern.
int Side(const Font& font, uint8_t code, int side) {
  const uint8_t* glyph = &font[code * kGlyphRows];
  if (side == 0) return glyph[0];
  if (side == 1) return glyph[kGlyphRows - 1];
  int column = 0;
  for (int r = 0; r < kGlyphRows; ++r)
    column = column << 1 | ((glyph[r] >> (side == 2 ? 7 : 0)) & 1);
  return column;
}

TEST(BuiltInFont, LineCharactersJoinTheirNeighbours) {
  const Font font = BuiltInFont();
  // The ink of each kind of line along a row edge and a column edge, as the
  // first glyph shows it; every other glyph must agree.
  std::map<std::pair<bool, char>, int> seen;  // {across a column?, kind} -> ink
  for (const auto& [character, arms] : kLineCharacters) {
    const std::optional<uint8_t> code = Cp437Code(character);
    ASSERT_TRUE(code);
    for (int side = 0; side < 4; ++side) {
      const char kind = arms[side];
      const int ink = Side(font, *code, side);
      const auto [where, first] = seen.try_emplace({side >= 2, kind}, ink);
      EXPECT_EQ(ink, where->second)
          << Cp437Text(*code) << " side " << side << " kind '" << kind << "'";
      if (kind == '.') {
        EXPECT_EQ(ink, 0) << Cp437Text(*code) << " side " << side;
      }
    }
  }
  // Single and double lines are both there and tell apart.
  for (bool column : {false, true}) {
    const int single = seen[{column, 's'}], twin = seen[{column, 'd'}];
    EXPECT_NE(single, 0);
    EXPECT_NE(twin, 0);
    EXPECT_NE(single, twin);
  }
}

}  // namespace

}  // namespace pack

// Each case breaks one rule of the shipped sources and expects the compiler to
// report it, naming the file, the line and the column of the break.
#include <gtest/gtest.h>

#include <functional>

#include "pack/problem_text.h"
#include "tests/pack/test_sources.h"

namespace pack {

namespace {

struct Place {
  std::string file;
  int line;
};

// One broken rule: break_it changes the sources and returns the expected file and line, and the
// problem's message must contain `message`.
struct BadSource {
  const char* name;
  std::function<Place(Sources&)> break_it;
  int column;           // 0 where none applies
  const char* message;  // a part of the expected message
};

// Replaces the first line of a page that starts with `prefix`.
std::function<Place(Sources&)> PageLine(int page, std::string prefix, std::string text) {
  // `page` counts from 1, so page 1 is pages[0]; the line number ReplaceLine returns becomes the
  // expected place.
  return [=](Sources& s) {
    SourceFile& file = *s.pages[page - 1];
    return Place{file.name, ReplaceLine(file, prefix, text)};
  };
}

std::function<Place(Sources&)> BackgroundLine(std::string prefix, std::string text) {
  return [=](Sources& s) {
    return Place{s.background->name, ReplaceLine(*s.background, prefix, text)};
  };
}

std::function<Place(Sources&)> CreditsLine(std::string text) {
  // Credits rows start with their tag letter 'C'.
  return [=](Sources& s) { return Place{s.credits->name, ReplaceLine(*s.credits, "C", text)}; };
}

// Sets row `row` of glyph `code`; the message names the glyph's header line,
// or the row's own line when `at_row`.
std::function<Place(Sources&)> GlyphRow(int code, int row, std::string text, bool at_row = false) {
  return [=](Sources& s) {
    // The row is written first, then GlyphRowLine is asked again for the place: row -1 gives the
    // glyph's header line.
    SetLine(*s.font, GlyphRowLine(*s.font, code, row), text);
    return Place{s.font->name, GlyphRowLine(*s.font, code, at_row ? row : -1)};
  };
}

std::function<Place(Sources&)> GlyphHeader(int code, std::string text) {
  return [=](Sources& s) {
    return Place{s.font->name, ReplaceLine(*s.font, "glyph " + std::to_string(code), text)};
  };
}

std::function<Place(Sources&)> LogoPixel(int x, int y, uint8_t index) {
  return [=](Sources& s) {
    // Pixels are stored row by row, so (x, y) sits at y * width + x.
    s.logo->pixels[y * s.logo->width + x] = index;
    return Place{kLogoName, 0};
  };
}

std::function<Place(Sources&)> LogoPalette(int entry, Rgb colour) {
  return [=](Sources& s) {
    // Growing the palette to 256 entries lets any entry up to 255 be set, however short the
    // shipped palette is.
    s.logo->palette.resize(256);
    s.logo->palette[entry] = colour;
    return Place{kLogoName, 0};
  };
}

// The rule row's text: two ─ with markup, then 76 more, for 78 cells; cases append the last two
// cells with their own attributes.
const std::string kRule = "R 15|─{7}─{8}" + [] {
  std::string r;
  for (int i = 0; i < 76; ++i) r += "─";
  return r;
}();

// Columns count characters from 1, with markup included: in "T 7|  {14}Tracks", column 11 is the
// 'T' that ink 14 would colour, and the 97 of RuleEndsInWrongAttribute is the final ─, in
// attribute 8.
const BadSource kBadSources[] = {
    // Pages: structure and markup.
    {"TitleInkOutsideSevenAndEight", PageLine(2, "T 7|", "T 7|  {14}Tracks"), 11,
     "title ink is 7 or 8"},
    {"BodyInkZero", PageLine(4, "B", "B 0|  invisible"), 7, "body ink is 1 to 15"},
    {"BodyInkTransitionColour", PageLine(4, "B", "B 7|  {18}fading"), 11, "body ink is 1 to 15"},
    {"BodyInkIndexColour", PageLine(5, "B", "B 7|  {201}pulse"), 12, "body ink is 1 to 15"},
    {"RowTooLong", PageLine(6, "B", "B 7|" + std::string(81, 'x')), 85,
     "81 cells long; at most 80"},
    {"CharacterOutsideTheCodePage", PageLine(7, "B", "B 7|  5 €"), 9,
     "'€' (U+20AC) is not in code page 437"},
    {"OverlongBoxBar", PageLine(7, "B", "B 7|  \xF0\x82\x94\x82"), 7,
     "bytes F0 82 94 82 are not valid UTF-8"},
    {"FiveByteLead", PageLine(7, "B", "B 7|  \xF8\x82\x94\x82"), 7,
     "bytes F8 82 94 82 are not valid UTF-8"},
    {"OverlongSlash", PageLine(7, "B", "B 7|ab\xC0\xAF"), 7, "bytes C0 AF are not valid UTF-8"},
    {"Surrogate", PageLine(7, "B", "B 7|\xED\xA0\x80"), 5, "bytes ED A0 80 are not valid UTF-8"},
    {"TabInARow", PageLine(7, "B", "B 7|\tindented"), 5, "a tab; rows are written with spaces"},
    {"UnknownMarkup", PageLine(8, "B", "B 7|  {bold}x"), 7, "unknown markup '{bold}'"},
    {"UnclosedMarkup", PageLine(8, "B", "B 7|  {7 x"), 7, "'{' without its '}'"},
    {"EntryMarkupInAPage", PageLine(8, "B", "B 7|  {page 3}x"), 7, "unknown markup '{page 3}'"},
    {"ByteOrderMarkIsNotARow",
     [](Sources& s) {
       // Prepends a UTF-8 byte order mark; it must not count as a row or shift columns, so 'x' is
       // still reported at column 10.
       s.pages[8]->text = "\xEF\xBB\xBF" + s.pages[8]->text;
       return Place{s.pages[8]->name, ReplaceLine(*s.pages[8], "T 7|", "T 7|  {9}x")};
     },
     10, "title ink is 7 or 8"},
    {"RowWithoutTag", PageLine(9, "B", "just text"), 1, "starts with its tag letter"},
    {"RowWithoutColour", PageLine(9, "B", "B|text"), 1, "starts with its tag letter"},
    {"BodyWhereTitleBelongs", PageLine(10, "T 8|", "B 7|not a title"), 1, "expected a 'T' row"},
    {"ThirteenBodyRows",
     [](Sources& s) {
       // Appends one more body row and expects the report on the file's last line, with no column.
       s.pages[10]->text += "B 7|one too many\n";
       return Place{s.pages[10]->name, static_cast<int>(AllLines(*s.pages[10]).size())};
     },
     0, "the file has 15 rows"},
    {"ElevenBodyRows",
     [](Sources& s) {
       // Replaces the first body row with a line starting ';', and expects the report at the last
       // line ContentLines still returns.
       ReplaceLine(*s.pages[10], "B", "; dropped");
       return Place{s.pages[10]->name, ContentLines(*s.pages[10]).back().number};
     },
     0, "the file has 13 rows"},
    {"TopRowInkOnBackgroundRow13", PageLine(1, "B", "B 7|  a │ bar"), 9,
     "'│' has ink on its top glyph row"},
    {"TopRowInkOfADoubleLine", PageLine(1, "B", "B 7|  ║ Ä"), 7,
     "'║' has ink on its top glyph row"},
    // Background: rules and index.
    {"RuleEndsInWrongAttribute", BackgroundLine("R", kRule + "{7}─{8}─"), 97,
     "attribute 8 here, not 15"},
    {"RuleWithoutRuleGlyph", BackgroundLine("R", "R 15|-" + std::string(79, '-')), 6,
     "rule glyph ─ in every cell"},
    {"IndexLabelNotInSeven", BackgroundLine("I", "I 8|Pages {page 1}Welcome"), 5,
     "label in attribute 7"},
    {"IndexLabelTooLong", BackgroundLine("I", "I 7|The first five pages here {page 1}Welcome"), 29,
     "the label runs on past the row's 21st cell"},
    {"IndexEntryInWrongRow", BackgroundLine("I", "I 7|Pages {page 6}Tools"), 19,
     "page 6's entry stands in the index row of pages 1 to 5"},
    {"IndexOtherInk", BackgroundLine("I", "I 7|Pages {12}x"), 15, "other ink in 7, 8 or 11"},
    {"IndexEntryWithoutCapital",
     BackgroundLine(
         "I 7| Pages  1-5",
         "I 7|Pages {page 1}Welcome {page 2}Two {page 3}Three {page 4}Four {page 5}five"),
     66, "page 5's entry has no capital letter"},
    {"IndexEntryTwice",
     BackgroundLine("I 7| Pages  1-5",
                    "I 7|Pages {page 1}Welcome {page 2}Two {page 3}Three {page 4}Four {page 5}Five "
                    "{page 4}Again"),
     79, "page 4's entry stands twice"},
    {"IndexEntryMissing",
     BackgroundLine("I 7| Pages  1-5", "I 7|Pages {page 1}Welcome {page 2}Two {page 3}Three"), 0,
     "page 4 has no entry in the index rows"},
    {"TwoRuleRows",
     [](Sources& s) {
       // Overwrites the first index row with a complete rule row, so a second rule stands where an
       // 'I' row is expected, reported at column 1.
       int line = LineStarting(*s.background, "I");
       SetLine(*s.background, line, kRule + "{7}─{15}─");
       return Place{s.background->name, line};
     },
     1, "expected a 'I' row"},
    // Credits.
    {"CreditsInkOutsideTheirColours", CreditsLine("C 7|  light grey"), 7,
     "credits ink is 5, 8 or 13"},
    {"CreditsRowTooLong", CreditsLine("C 5|" + std::string(48, 'x')), 52, "at most 47 fit"},
    // Font.
    {"LetterWithoutInk",
     [](Sources& s) {
       // Clears all sixteen rows of 'A'; the report goes on the glyph's header line, row -1.
       for (int r = 0; r < 16; ++r) SetLine(*s.font, GlyphRowLine(*s.font, 'A', r), "........");
       return Place{s.font->name, GlyphRowLine(*s.font, 'A', -1)};
     },
     0, "glyph 65 has no ink"},
    {"SpaceWithInk", GlyphRow(32, 5, "...#....", true), 4, "glyph 32 must be empty"},
    {"BarInWrongColumns", GlyphRow(179, 4, "..##....", true), 3, "glyph 179 must be │, a bar"},
    {"RuleGlyphInkOnTopRow", GlyphRow(196, 0, "#.......", true), 1,
     "glyph 196 must be ─, the rule"},
    {"DotInWrongRows", GlyphRow(249, 9, "...##...", true), 4, "glyph 249 must be ∙, a dot"},
    {"GlyphRowTooShort", GlyphRow(66, 3, "#######", true), 8, "8 cells of '#'"},
    {"GlyphRowWithOtherCharacters", GlyphRow(66, 3, "##xx##..", true), 3, "8 cells of '#'"},
    {"GlyphOutOfOrder", GlyphHeader(70, "glyph 71 G"), 0,
     "expected the header of glyph 70, 'glyph 70 F'"},
    {"HeaderShowsAnotherCharacter", GlyphHeader(70, "glyph 70 G"), 0,
     "expected the header of glyph 70"},
    // Logo.
    {"LogoPixelUnusedIndex", LogoPixel(10, 20, 199), 0,
     "pixels use index 199 (the first at (10, 20))"},
    {"LogoPixelIndexColour", LogoPixel(0, 0, 200), 0, "pixels use index 200"},
    {"LogoPixelTransitionColour", LogoPixel(202, 87, 16), 0, "pixels use index 16"},
    {"LogoPaletteLowEntryNotBlack", LogoPalette(5, {4, 0, 0}), 0,
     "palette entry 5 is (4, 0, 0), not black"},
    {"LogoPaletteUnusedEntryNotBlack", LogoPalette(250, {0, 0, 255}), 0,
     "palette entry 250 is (0, 0, 255), not black"},
    {"LogoPaletteIndexGreyWrong", LogoPalette(201, {85, 85, 85}), 0,
     "palette entry 201 is (85, 85, 85), not the page index grey (170, 170, 170)"},
    {"LogoWrongSize",
     [](Sources& s) {
       // The pixels are resized to 200 x 88 along with the width, so the size is the only rule
       // broken.
       s.logo->width = 200;
       s.logo->pixels.resize(200 * 88);
       return Place{kLogoName, 0};
     },
     0, "200x88; it must be 203x88"},
};

// Makes gtest print the case's name instead of the struct's bytes.
void PrintTo(const BadSource& bad, std::ostream* out) {
  *out << bad.name;
}

class BadSourceTest : public testing::TestWithParam<BadSource> {};

TEST_P(BadSourceTest, ReportsFileLineAndMessage) {
  Sources sources = ShippedSources();
  Place place = GetParam().break_it(sources);
  // Each case starts from the shipped sources, which compile with no problems, so any problem
  // comes from the one break.
  std::vector<Problem> problems = Compile(sources);
  ASSERT_FALSE(problems.empty()) << "compiled without complaint";
  std::string all;
  for (const std::string& line : ProblemLines(problems, "")) all += line + "\n";
  bool found = false;
  // Passes if any single problem matches file, line and column exactly and contains the expected
  // text; `all` is only there for the failure message.
  for (const Problem& p : problems)
    found =
        found || (p.file == place.file && p.line == place.line && p.column == GetParam().column &&
                  p.message.find(GetParam().message) != std::string::npos);
  EXPECT_TRUE(found) << "expected " << place.file << ":" << place.line << ":" << GetParam().column
                     << ": ..." << GetParam().message << "\ngot:\n"
                     << all;
}

// Each test is named after its case, so the names must be unique and valid gtest names.
INSTANTIATE_TEST_SUITE_P(Content, BadSourceTest, testing::ValuesIn(kBadSources),
                         [](const auto& info) { return std::string(info.param.name); });

// What an author reads: every line for a broken pack, exactly, the cause
// first and what follows from it summed up.
struct BrokenPack {
  const char* name;
  // Breaks the sources; gives the lines expected for them in "mypack".
  std::function<std::vector<std::string>(Sources&)> break_it;
};

// "mypack/FILE:LINE" of a place, for the lines a case expects.
std::string At(const Place& place) {
  // Gives no column; cases that expect one append ":COLUMN: " themselves.
  return "mypack/" + place.file + ":" + std::to_string(place.line);
}

// Index entries for pages 1 to 3, with a trailing space so cases can append more entries.
const std::string kIndexRow = "I 7|Pages {page 1}Welcome {page 2}Two {page 3}Three ";

const BrokenPack kBrokenPacks[] = {
    {"InkedSpace",
     [](Sources& s) -> std::vector<std::string> {
       // The inked '#' is the fourth cell, so column 4; the 35 follow-on problems are two title
       // rows on each of 12 pages, 3 index rows and 8 credits rows, 24 + 3 + 8.
       const std::string at = At(GlyphRow(32, 5, "...#....", true)(s)) + ":4: ";
       return {at + "glyph 32 must be empty (0, 32 and 255 have no ink)",
               at + "35 problems in other files follow from this"};
     }},
    {"IndexEntryMissing",
     [](Sources& s) -> std::vector<std::string> {
       // A missing entry is reported on the row's line with no column.
       return {At(BackgroundLine("I 7| Pages  1-5", kIndexRow + "{page 5}Five")(s)) +
               ": page 4 has no entry in the index rows; write it as {page 4}Name in the row of "
               "pages 1 to 5"};
     }},
    {"IndexEntryTwice",
     [](Sources& s) -> std::vector<std::string> {
       const std::string row = kIndexRow + "{page 4}Four {page 5}Five {page 4}Again";
       return {At(BackgroundLine("I 7| Pages  1-5", row)(s)) + ":" +
               std::to_string(row.rfind('{') + 1) +
               ": page 4's entry stands twice; each page has one"};
     }},
    {"LogoWithAnotherPalette",
     [](Sources& s) -> std::vector<std::string> {
       // A picture drawn in the first sixteen colours of a common palette.
       for (int i = 0; i < 16; ++i) s.logo->palette[i] = {static_cast<uint8_t>(16 * i), 0, 255};
       // Every index 0 to 15 is then used, and the first nonzero one in row order is pixel 1 at
       // (1, 0); the expected line names only the file, with no line number.
       for (size_t p = 0; p < s.logo->pixels.size(); ++p) s.logo->pixels[p] = p % 16;
       return {
           "mypack/logo.png: the palette is not laid out as a logo's: pixels use indices 1-15 "
           "(the first at (1, 0)), which a logo leaves free; palette entries 0-15 are not the "
           "logo's fixed colours; contentc --import-logo makes a logo.png from any picture"};
     }},
    {"Tab",
     [](Sources& s) -> std::vector<std::string> {
       // The tab is the fifth character, right after "B 7|".
       return {At(PageLine(3, "B", "B 7|\tindented")(s)) +
               ":5: a tab; rows are written with spaces, a cell each"};
     }},
    {"CharacterOutsideTheCodePage",
     [](Sources& s) -> std::vector<std::string> {
       // Columns count characters, not bytes: '€' takes three bytes in UTF-8 but sits in column 9.
       return {At(PageLine(3, "B", "B 7|  5 €uro")(s)) +
               ":9: '€' (U+20AC) is not in code page 437"};
     }},
};

void PrintTo(const BrokenPack& pack, std::ostream* out) {
  *out << pack.name;
}

class BrokenPackLines : public testing::TestWithParam<BrokenPack> {};

TEST_P(BrokenPackLines, AreExactlyTheseLines) {
  Sources sources = ShippedSources();
  const std::vector<std::string> expected = GetParam().break_it(sources);
  // The whole list must match exactly, in order and with the same count of lines.
  EXPECT_EQ(ProblemLines(Compile(sources), "mypack"), expected);
}

INSTANTIATE_TEST_SUITE_P(Content, BrokenPackLines, testing::ValuesIn(kBrokenPacks),
                         [](const auto& info) { return std::string(info.param.name); });

// An inked space makes every blank cell ink: the title, index and credits
// rows then look wrong, but only because of the font, so those problems are
// the font problem's notes. A row that breaks a rule of its own besides is
// still its own problem.
TEST(ProblemCauses, RowsThatLookWrongThroughABrokenGlyphFollowFromIt) {
  Sources sources = ShippedSources();
  SetLine(*sources.font, GlyphRowLine(*sources.font, 32, 5), "...#....");
  // A second break of its own, on page 2's title, which would be a problem even with a sound font.
  const Place own = PageLine(2, "T 7|", "T 7|  {14}Tracks")(sources);
  const std::vector<Problem> problems = Compile(sources);
  // The font problem comes first and the title problem second; the rows that look wrong only
  // through the font are folded into its notes.
  ASSERT_EQ(problems.size(), 2u);
  const Problem& font = problems[0];
  EXPECT_EQ(font.file, kFontName);
  EXPECT_EQ(font.line, GlyphRowLine(*sources.font, 32, 5));
  EXPECT_EQ(font.column, 4);
  EXPECT_NE(font.message.find("glyph 32 must be empty"), std::string::npos);
  // Two title rows on each page but the one broken on its own, three index
  // rows, eight credits rows.
  EXPECT_EQ(font.notes.size(), 2u * 12 - 1 + 3 + 8);
  for (const Problem& note : font.notes) EXPECT_NE(note.file, kFontName) << note.message;
  EXPECT_EQ(problems[1].file, own.file);
  EXPECT_EQ(problems[1].line, own.line);
  EXPECT_NE(problems[1].message.find("'T' has attribute 14"), std::string::npos);
}

TEST(ShippedSources, Compile) {
  // The baseline every case breaks from: the shipped sources compile with no problems.
  EXPECT_EQ(Compile(ShippedSources()), std::vector<Problem>{});
}

}  // namespace

}  // namespace pack

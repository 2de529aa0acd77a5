/*
 * Checks how one body row of markup becomes cells. Parse wraps ParseMarkup in a ProblemList run
 * for a one-line row tagged 'B' with a start colour and a width, and demands that no problem is
 * reported. The tests then compare the cells for inline colour changes, literal braces, characters
 * mapped to code page places, and page entry colours.
 */
#include "pack/markup.h"

#include <gtest/gtest.h>

namespace pack {

namespace {

// Returns no cells when ParseMarkup gives no row, and fails the test if any problem was recorded.
std::vector<Cell> Parse(std::string_view markup, int attribute = 7, int width = 12,
                        EntryMarkup entries = EntryMarkup::kAllowed) {
  std::vector<Cell> cells;
  ProblemList problems;
  problems.Run("t.txt", [&](FileProblems& file) {
    std::optional<CellRow> row = ParseMarkup(file, {1, 'B', attribute, markup}, width, entries);
    if (row) cells = row->cells;
  });
  EXPECT_TRUE(problems.empty());
  return cells;
}

TEST(Markup, ColoursChangeInlineAndBlanksCarryFifteen) {
  // Width 5 pads the row with blank cells. The space is also a blank cell rather than a character
  // in colour 14.
  EXPECT_EQ(Parse("a{14}b c", 3, 5),
            (std::vector<Cell>{{'a', 3}, {'b', 14}, kBlankCell, {'c', 14}, kBlankCell}));
}

TEST(Markup, DoubledBraceIsALiteralInTheCurrentColour) {
  EXPECT_EQ(Parse("{{x}", 9, 3), (std::vector<Cell>{{'{', 9}, {'x', 9}, {'}', 9}}));
}

TEST(Markup, CharactersTakeTheirCodePagePlaces) {
  EXPECT_EQ(Parse("│─∙", 8, 3), (std::vector<Cell>{{179, 8}, {196, 8}, {249, 8}}));
  EXPECT_EQ(
      Parse("╔═╗☺⌂é\u00A0", 8, 7),
      (std::vector<Cell>{{201, 8}, {205, 8}, {187, 8}, {1, 8}, {127, 8}, {130, 8}, {255, 8}}));
  // Both forms of a doubled character take its one code.
  EXPECT_EQ(Parse("ßβµμ", 8, 4), (std::vector<Cell>{{225, 8}, {225, 8}, {230, 8}, {230, 8}}));
}

TEST(Markup, EntryCapitalsTakeTheAccentAndTheRestTheEntryColour) {
  // Page 3's pair is 204 and 205; '{8}' ends the entry.
  EXPECT_EQ(Parse("{page 3}Ab-{{ {8}C", 7, 7),
            (std::vector<Cell>{
                {'A', 205}, {'b', 204}, {'-', 204}, {'{', 204}, kBlankCell, {'C', 8}, kBlankCell}));
  EXPECT_EQ(Parse("{page 12}Z", 7, 1), (std::vector<Cell>{{'Z', 223}}));
}

}  // namespace

}  // namespace pack

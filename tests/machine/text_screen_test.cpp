// Console lines on the 80 x 25 text screen: at the cursor, wrapped, scrolled,
// and reported to observers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/virtual_pc.h"

namespace machine {
namespace {

using testsupport::VirtualPc;

// Pads text with spaces to the 80 columns of a row; callers pass at most 80 characters.
std::string Padded(const std::string& text) {
  return text + std::string(80 - text.size(), ' ');
}

TEST(TextScreen, PowerOnIsABlankTextScreen) {
  VirtualPc m;
  EXPECT_EQ(m.pc.CurrentMode(), 0x0003);
  for (int row = 0; row < 25; ++row) EXPECT_EQ(m.pc.TextScreenRow(row), Padded(""));
  EXPECT_EQ(m.pc.CursorRow(), 0);
  EXPECT_EQ(m.pc.CursorColumn(), 0);
  // The word at B800:0 holds the character 20h in its low byte and the attribute 07h in its high
  // byte.
  EXPECT_EQ(m.pc.PeekWord(0xB800, 0), 0x0720);  // space, light grey on black
}

// The line fills row 0, and the cursor moves to column 0 of the next row.
TEST(TextScreen, LinesGoAtTheCursorAndWrapAtTheRightEdge) {
  VirtualPc m;
  m.pc.ConsoleLine("Get a SVGA bud!");
  EXPECT_EQ(m.pc.TextScreenRow(0), Padded("Get a SVGA bud!"));
  EXPECT_EQ(m.pc.CursorRow(), 1);
  EXPECT_EQ(m.pc.CursorColumn(), 0);
  // 82 characters fill row 1 completely, the last two wrap onto row 2, and the cursor goes to row
  // 3.
  const std::string long_line = std::string(80, 'a') + "bc";
  m.pc.ConsoleLine(long_line.c_str());
  EXPECT_EQ(m.pc.TextScreenRow(1), std::string(80, 'a'));
  EXPECT_EQ(m.pc.TextScreenRow(2), Padded("bc"));
  EXPECT_EQ(m.pc.CursorRow(), 3);
}

// Each line leaves the cursor on the next row; when that row would be past row 24, the screen
// scrolls up one row.
TEST(TextScreen, TheBottomLineScrollsTheScreenUp) {
  VirtualPc m;
  for (int i = 0; i < 27; ++i) m.pc.ConsoleLine(("line " + std::to_string(i)).c_str());
  // 27 lines and the cursor's empty line: three lines scrolled off the top.
  EXPECT_EQ(m.pc.TextScreenRow(0), Padded("line 3"));
  EXPECT_EQ(m.pc.TextScreenRow(23), Padded("line 26"));
  EXPECT_EQ(m.pc.TextScreenRow(24), Padded(""));
  EXPECT_EQ(m.pc.CursorRow(), 24);
}

// Observers get each line's text as passed, including an empty line.
TEST(TextScreen, ObserversSeeEachLine) {
  struct Lines : Observer {
    void OnConsoleLine(std::string_view text) override { seen.emplace_back(text); }
    std::vector<std::string> seen;
  } lines;
  VirtualPc m;
  m.pc.AddObserver(&lines);
  m.pc.ConsoleLine("I need 400k of RAM please!");
  m.pc.ConsoleLine("");
  EXPECT_EQ(lines.seen, (std::vector<std::string>{"I need 400k of RAM please!", ""}));
}

}  // namespace
}  // namespace machine

// Banked pixel access and glyph, screen and logo drawing, called directly on a
// virtual PC.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/viewer/pc_fixture.h"
#include "tests/viewer/reference_screen.h"
#include "viewer/content/tables.h"
#include "viewer/display/glyphs.h"
#include "viewer/display/logo.h"
#include "viewer/display/pixels.h"
#include "viewer/display/window.h"
#include "viewer/palette/base_palette.h"

namespace viewer_test {
namespace {

// Each test starts in the graphics mode SetMode sets; tests that need another window granularity
// power the PC on again and set the mode afresh.
class Display : public PcFixture {
 protected:
  void SetUp() override { SetMode(); }
  void PowerOnWithGranularity(uint16_t kb) {
    machine::Config config;
    config.granularity_kb = kb;
    PowerOn(config);
    SetMode();
  }
  // VRAM is linear at 640 bytes per line, so pixel (x, y) sits at y*640 + x.
  uint8_t Vram(int x, int y) { return pc().VramByte(static_cast<uint32_t>(y) * 640 + x); }
  uint32_t Moves() { return pc().stats().window_moves; }
};

struct BankCase {
  uint16_t x, y;
  uint16_t bank;
};

// Pixels on either side of each 64 KB bank edge: (255, 102) is offset 102*640 + 255 = 65535, the
// last of bank 0, and (256, 102) is 65536, the first of bank 1; (639, 479) is the last pixel, in
// bank 4.
constexpr BankCase kBankEdges[] = {{255, 102, 0}, {256, 102, 1}, {511, 204, 1}, {512, 204, 2},
                                   {127, 307, 2}, {128, 307, 3}, {383, 409, 3}, {384, 409, 4},
                                   {639, 479, 4}, {0, 0, 0}};

TEST_F(Display, PixelsLandInTheirBankAtEveryGranularity) {
  for (uint16_t kb : {64, 32, 16, 4, 1}) {
    SCOPED_TRACE(kb);
    PowerOnWithGranularity(kb);
    uint16_t shift = 0;
    while ((64 >> shift) != kb) ++shift;
    uint8_t colour = 1;
    for (const BankCase& c : kBankEdges) {
      SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
      const uint16_t bank_before = viewer::CurrentBank;
      const uint32_t moves = Moves();
      viewer::PutPixel(c.x, c.y, colour);
      // A pixel in the bank already mapped costs no window move; any other bank costs exactly one.
      EXPECT_EQ(Moves() - moves, c.bank == bank_before ? 0u : 1u);
      EXPECT_EQ(viewer::CurrentBank, c.bank);
      EXPECT_EQ(pc().WindowPosition(), c.bank << shift);
      EXPECT_EQ(Vram(c.x, c.y), colour);
      // Moving the window elsewhere makes GetPixel bring it back, so the read path is checked
      // across banks too.
      viewer::MoveWindow(static_cast<uint16_t>((c.bank + 2) % 5));
      EXPECT_EQ(viewer::GetPixel(c.x, c.y), colour);
      ++colour;
    }
  }
}

TEST_F(Display, LastPixelIsOffsetAFFFOfBankFour) {
  viewer::PutPixel(639, 479, 77);
  // 479*640 + 639 = 307199 = 4*65536 + 0xAFFF, and (255, 102) is 65535, offset 0xFFFF of bank 0.
  EXPECT_EQ(pc().VramByte(4 * 65536 + 0xAFFF), 77);
  viewer::PutPixel(255, 102, 78);
  EXPECT_EQ(pc().VramByte(0xFFFF), 78);
}

TEST_F(Display, AWholeScreenSweepMovesTheWindowAtMostFiveTimes) {
  viewer::MoveWindow(3);
  const uint32_t moves = Moves();
  for (uint16_t y = 0; y < 480; ++y) {
    for (uint16_t x = 0; x < 640; ++x) viewer::PutPixel(x, y, static_cast<uint8_t>(x ^ y));
  }
  EXPECT_LE(Moves() - moves, 5u);
  for (int y = 0; y < 480; y += 7) {
    for (int x = 0; x < 640; x += 3) ASSERT_EQ(Vram(x, y), static_cast<uint8_t>(x ^ y));
  }
}

// A font of test patterns: glyph 1 all ink, glyph 2 a different pattern on
// every row, glyph 0 empty.
void LoadTestFont() {
  // Glyph g's row r is byte 16*g + r, and the high bit is its leftmost column.
  std::memset(viewer::ActiveFont, 0, sizeof viewer::ActiveFont);
  for (int r = 0; r < 16; ++r) {
    viewer::ActiveFont[16 + r] = 0xFF;
    viewer::ActiveFont[32 + r] = static_cast<uint8_t>(0x81 ^ (r * 37));
  }
  viewer::FontReference = viewer::ActiveFont;
}

// At y 96 the glyph's rows start at offset 61688 (x 248) or 61696 (x 256) and run past 65535, so
// drawing it must cross from bank 0 to bank 1 once; 4 KB granularity checks that the move still
// follows the 64 KB bank.
TEST_F(Display, GlyphsAcrossTheFirstBankBoundaryComeOutWholeWithOneMove) {
  LoadTestFont();
  for (uint16_t kb : {64, 4}) {
    PowerOnWithGranularity(kb);
    uint8_t colour = 9;
    for (uint16_t x : {248, 256}) {
      SCOPED_TRACE(::testing::Message() << kb << " KB, x " << x);
      viewer::MoveWindow(0);
      const uint32_t moves = Moves();
      viewer::DrawGlyph(x, 96, ++colour, 1);
      EXPECT_EQ(Moves() - moves, 1u);
      EXPECT_EQ(viewer::CurrentBank, 1);
      int count = 0;
      for (uint32_t i = 0; i < 640 * 480; ++i) count += pc().VramByte(i) == colour;
      // 8 columns by 16 rows of all-ink glyph 1: no pixel of this colour lands anywhere else.
      EXPECT_EQ(count, 128);
      for (int r = 0; r < 16; ++r) {
        for (int k = 0; k < 8; ++k) ASSERT_EQ(Vram(x + k, 96 + r), colour) << k << "," << r;
      }
    }
  }
}

// DrawGlyph against PutPixel for every glyph place of the screen, each drawn
// with the window in another bank, forwards and backwards.
TEST_F(Display, DrawGlyphPutsEveryPixelWherePutPixelWould) {
  LoadTestFont();
  for (bool reverse : {false, true}) {
    SCOPED_TRACE(reverse ? "backwards" : "forwards");
    // 80 columns by 30 rows of 8x16 places fill the 640x480 screen.
    for (int place = 0; place < 2400; ++place) {
      const int p = reverse ? 2399 - place : place;
      const uint16_t x = static_cast<uint16_t>(8 * (p % 80));
      const uint16_t y = static_cast<uint16_t>(16 * (p / 80));
      // Colours 30 to 230 are never 0, the value the glyph's unset bits keep, and the backwards
      // pass adds 1, so a pixel left over from the forwards pass would not match.
      const uint8_t colour = static_cast<uint8_t>(p % 200 + 30 + reverse);
      // (p + 3) % 5 starts each draw with the window in a bank that varies from place to place.
      viewer::MoveWindow(static_cast<uint16_t>((p + 3) % 5));
      viewer::DrawGlyph(x, y, colour, 2);
      ASSERT_EQ(pc().WindowPosition(), viewer::CurrentBank);
    }
    for (int p = 0; p < 2400; ++p) {
      const uint16_t x = static_cast<uint16_t>(8 * (p % 80));
      const uint16_t y = static_cast<uint16_t>(16 * (p / 80));
      for (uint16_t r = 0; r < 16; ++r) {
        const uint8_t bits = viewer::ActiveFont[32 + r];
        for (uint16_t k = 0; k < 8; ++k) {
          const uint8_t expected =
              (bits & (0x80 >> k)) ? static_cast<uint8_t>(p % 200 + 30 + reverse) : 0;
          ASSERT_EQ(viewer::GetPixel(static_cast<uint16_t>(x + k), static_cast<uint16_t>(y + r)),
                    expected)
              << "glyph at " << x << "," << y;
        }
      }
    }
  }
}

// Every line a glyph can start on, at the columns next to the bank edges.
TEST_F(Display, GlyphsAtEveryLineNearTheBankEdges) {
  LoadTestFont();
  uint8_t colour = 0;
  // 464 is the last line a 16-line glyph can start on. Bank k begins at column 65536k mod 640,
  // that is 256, 512, 128 and 384 for banks 1 to 4, so each x either starts at such a column or
  // ends just before it.
  for (uint16_t y = 0; y <= 464; ++y) {
    for (uint16_t x : {0, 120, 128, 248, 256, 376, 384, 504, 512, 632}) {
      // Cycles through 1 to 250, never 0, so full ink is always told apart from no ink.
      colour = static_cast<uint8_t>(colour % 250 + 1);
      viewer::MoveWindow(static_cast<uint16_t>(y % 5));
      viewer::DrawGlyph(x, y, colour, 1);
      ASSERT_EQ(pc().WindowPosition(), viewer::CurrentBank);
      for (int r = 0; r < 16; ++r) {
        for (int k = 0; k < 8; ++k) ASSERT_EQ(Vram(x + k, y + r), colour) << x << "," << y;
      }
    }
  }
}

TEST_F(Display, FontBitAndGlyphsSetOnlyTheirInk) {
  viewer::LoadActiveFont();
  for (int i = 0; i < viewer::kFontBytes; ++i)
    ASSERT_EQ(viewer::ActiveFont[i], FontDataByte(static_cast<uint16_t>(i)));
  LoadTestFont();
  // Glyph 3's row 4 has only its leftmost bit and row 5 only its rightmost, so FontBit's arguments
  // read as column, row, glyph.
  viewer::ActiveFont[16 * 3 + 4] = 0x80;
  viewer::ActiveFont[16 * 3 + 5] = 0x01;
  EXPECT_NE(viewer::FontBit(0, 4, 3), 0);
  EXPECT_EQ(viewer::FontBit(7, 4, 3), 0);
  EXPECT_EQ(viewer::FontBit(0, 5, 3), 0);
  EXPECT_NE(viewer::FontBit(7, 5, 3), 0);

  // Glyph 2 drawn over solid glyph 1 must leave 4 wherever glyph 2 has no ink: DrawGlyph paints
  // ink only, never a background.
  viewer::DrawGlyph(100, 100, 4, 1);
  viewer::DrawGlyph(100, 100, 6, 2);
  viewer::DrawGlyph(100, 100, 8, 0);  // empty: no pixel changes
  for (int r = 0; r < 16; ++r) {
    const uint8_t bits = viewer::ActiveFont[32 + r];
    for (int k = 0; k < 8; ++k) ASSERT_EQ(Vram(100 + k, 100 + r), (bits & (0x80 >> k)) ? 6 : 4);
  }
}

TEST_F(Display, EmptyGlyphsOfTheBuiltInFontDrawNothing) {
  viewer::LoadActiveFont();
  // Characters 0, 32 and 255 have no ink in the built-in font, so the screen stays 0.
  for (uint8_t ch : {0, 32, 255}) viewer::DrawGlyph(300, 300, 12, ch);
  for (int r = 0; r < 16; ++r) {
    for (int k = 0; k < 8; ++k) ASSERT_EQ(Vram(300 + k, 300 + r), 0);
  }
}

TEST_F(Display, DrawLogoReplacesItsRectangleAndCompletesTheBasePalette) {
  for (uint16_t y = 0; y < 480; ++y) {
    for (uint16_t x = 0; x < 640; ++x) viewer::PutPixel(x, y, 250);
  }
  for (int i = 0; i < 768; ++i) viewer::BasePalette[i] = 99;
  // Drops the fill's events so only DrawLogo's are checked: it changes BasePalette in memory and
  // writes nothing to the DAC.
  TakeEvents();
  viewer::DrawLogo(218, 25);
  EXPECT_TRUE(DacWrites(TakeEvents()).empty());
  for (int i = 0; i < 768; ++i) {
    // The first 72 bytes are entries 0 to 23, which DrawLogo leaves as they were.
    ASSERT_EQ(viewer::BasePalette[i], i < 72 ? 99 : LogoPaletteByte(static_cast<uint16_t>(i))) << i;
  }
  Picture expected;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      // The logo is 203 by 88 pixels placed at (218, 25), read row by row from the logo image.
      const bool inside = x >= 218 && x <= 420 && y >= 25 && y <= 112;
      expected.At(x, y) =
          inside ? LogoImageByte(static_cast<uint16_t>((y - 25) * 203 + x - 218)) : 250;
    }
  }
  std::vector<uint8_t> actual(640 * 480);
  for (uint32_t i = 0; i < actual.size(); ++i) actual[i] = pc().VramByte(i);
  std::array<uint8_t, 768> palette{};
  std::copy(viewer::BasePalette, viewer::BasePalette + 768, palette.begin());
  EXPECT_TRUE(SameLines(actual, expected, 0, 479, "logo", palette));
}

}  // namespace
}  // namespace viewer_test

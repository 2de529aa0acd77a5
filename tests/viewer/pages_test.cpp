// Page loading, the title cross-fade and the body wipe, called directly on a
// virtual PC.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "tests/viewer/pc_fixture.h"
#include "tests/viewer/reference_screen.h"
#include "viewer/content/table_layout.h"
#include "viewer/content/tables.h"
#include "viewer/display/glyphs.h"
#include "viewer/display/pixels.h"
#include "viewer/display/window.h"
#include "viewer/pages/body_spans.h"
#include "viewer/pages/body_wipe.h"
#include "viewer/pages/page_loader.h"
#include "viewer/pages/title_compose.h"
#include "viewer/pages/title_fade.h"
#include "viewer/pages/transition_colours.h"
#include "viewer/palette/pulse.h"

namespace viewer_test {
namespace {

// Points the viewer's char, attribute and row-position layers at arrays the fixture owns, 960
// cells and one position per body line, and nulls them again in TearDown so no pointer outlives
// the fixture.
class Pages : public PcFixture {
 protected:
  void SetUp() override {
    SetMode();
    viewer::LoadActiveFont();
    viewer::CharLayer = chars_.data();
    viewer::AttrLayer = attrs_.data();
    viewer::RowPositions = positions_.data();
    viewer::SelectIndicator(3);
  }
  void TearDown() override {
    viewer::CharLayer = nullptr;
    viewer::AttrLayer = nullptr;
    viewer::RowPositions = nullptr;
  }

  void Fill(uint8_t colour) {
    for (uint16_t y = 0; y < 480; ++y) {
      for (uint16_t x = 0; x < 640; ++x) viewer::PutPixel(x, y, colour);
    }
  }
  // Copies lines y0 to y1 inclusive of a picture onto the screen through PutPixel.
  void Paint(const Picture& picture, int y0, int y1) {
    for (int y = y0; y <= y1; ++y) {
      for (int x = 0; x < 640; ++x) {
        viewer::PutPixel(static_cast<uint16_t>(x), static_cast<uint16_t>(y), picture.At(x, y));
      }
    }
  }
  std::vector<uint8_t> Screen() {
    std::vector<uint8_t> pixels(640 * 480);
    for (uint32_t i = 0; i < pixels.size(); ++i) pixels[i] = pc().VramByte(i);
    return pixels;
  }
  // The composed rows are drawn in the transition colours, so the preset must come first for them
  // to look as before until the fade.
  void ChangeTitles(uint8_t delay_ms) {
    viewer::PresetTransitionColours();
    viewer::ComposeTitleRow(144, viewer::TitleA);
    viewer::ComposeTitleRow(192, viewer::TitleB);
    viewer::CrossFadeTitles(delay_ms);
  }

  std::array<uint8_t, 960> chars_{};
  std::array<uint8_t, 960> attrs_{};
  std::array<int16_t, 192> positions_{};
};

TEST_F(Pages, LoadPageSplitsTheRecordAndTouchesNothingElse) {
  for (uint8_t page : {1, 7, 12}) {
    SCOPED_TRACE(static_cast<int>(page));
    viewer::LoadPage(page);
    // Each page's record holds title A as 80 char and attribute pairs at 0, title B at 160 and the
    // 960 body cells at 320; page 7's record starts 6 records in.
    const uint32_t record = (page - 1) * content::kPageRecordBytes;
    for (int k = 0; k < 80; ++k) {
      ASSERT_EQ(viewer::TitleA.chars[k], PageStoreByte(static_cast<uint16_t>(record + 2 * k)));
      ASSERT_EQ(viewer::TitleA.attrs[k], PageStoreByte(static_cast<uint16_t>(record + 2 * k + 1)));
      ASSERT_EQ(viewer::TitleB.chars[k],
                PageStoreByte(static_cast<uint16_t>(record + 160 + 2 * k)));
      ASSERT_EQ(viewer::TitleB.attrs[k],
                PageStoreByte(static_cast<uint16_t>(record + 161 + 2 * k)));
    }
    for (int i = 0; i < 960; ++i) {
      ASSERT_EQ(chars_[i], PageStoreByte(static_cast<uint16_t>(record + 320 + 2 * i)));
      ASSERT_EQ(attrs_[i], PageStoreByte(static_cast<uint16_t>(record + 321 + 2 * i)));
    }
  }
  // LoadPage only copies memory, so it leaves no traced event.
  EXPECT_TRUE(TakeEvents().empty());
  // Page 1's titles are those the background screen shows.
  viewer::LoadPage(1);
  // Title A is text row 8 of the background screen and title B row 11, at 160 bytes a row.
  for (int k = 0; k < 80; ++k) {
    EXPECT_EQ(viewer::TitleA.chars[k],
              BackgroundScreenByte(static_cast<uint16_t>(8 * 160 + 2 * k)));
    EXPECT_EQ(viewer::TitleB.attrs[k],
              BackgroundScreenByte(static_cast<uint16_t>(11 * 160 + 2 * k + 1)));
  }
}

TEST_F(Pages, CrossFadeMovesEachTransitionColourByTwoLevelsAStep) {
  viewer::PresetTransitionColours();
  TakeEvents();
  const uint64_t start = pc().NowUs();
  viewer::CrossFadeTitles(50);
  const Events e = TakeEvents();
  // 22 steps of 50 ms: 1.1 s of virtual time.
  EXPECT_EQ(pc().NowUs() - start, 22u * 50 * 1000);
  const auto delays = Find(e, Delay(50));
  ASSERT_EQ(delays.size(), 22u);

  // Entry and level of every write, step by step: dark grey fades out (16) and
  // in (18) in steps 0-10, light grey (17, 19) over all 22 steps, the changes
  // between the greys (20, 21) in steps 11-21.
  size_t begin = 0;
  for (int step = 0; step < 22; ++step) {
    std::vector<std::pair<int, int>> expected;
    // Step 10, for one, writes 16 = 1, 17 = 22, 18 = 20 and 19 = 20; step 11 writes 17 = 20, 19 =
    // 22, 20 = 22 and 21 = 41.
    if (step <= 10) expected.push_back({16, 21 - 2 * step});
    expected.push_back({17, 42 - 2 * step});
    if (step <= 10) expected.push_back({18, 2 * step});
    expected.push_back({19, 2 * step});
    if (step >= 11) {
      expected.push_back({20, 2 * step});
      expected.push_back({21, 63 - 2 * step});
    }
    std::vector<std::pair<int, int>> actual;
    for (const DacWrite& w : DacWrites(e, begin, delays[step])) {
      EXPECT_TRUE(w.rgb[0] == w.rgb[1] && w.rgb[1] == w.rgb[2]);
      actual.push_back({w.index, w.rgb[0]});
    }
    EXPECT_EQ(actual, expected) << "step " << step;
    begin = delays[step];
  }
  // After the last step, entries 16 and 17 go back to the resting greys.
  const auto after = DacWrites(e, delays.back());
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[0], (DacWrite{0, 16, {21, 21, 21}}));
  EXPECT_EQ(after[1], (DacWrite{0, 17, {42, 42, 42}}));
  // The ends the palette keeps until the next preset.
  const auto dac = Dac();
  // 18 stops at 20 after step 10, and 19 and 20 at 42 after step 21; 22 and 23 keep their preset
  // 21 and 42.
  const int ends[] = {21, 42, 20, 42, 42, 21, 21, 42};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(dac[3 * (16 + i)], ends[i]) << 16 + i;
}

// From every page's titles to the next page's, to the same page's and to one
// further away: the bands end up as the new titles alone, in 0, 7 and 8.
TEST_F(Pages, TitlesEndAsTheNewPagesTitles) {
  for (int old_page = 1; old_page <= 12; ++old_page) {
    // The same page, the next and the one six on, wrapping after 12: from page 12 that is 12, 1
    // and 6.
    for (int new_page : {old_page, old_page % 12 + 1, (old_page + 5) % 12 + 1}) {
      SCOPED_TRACE(::testing::Message() << old_page << " to " << new_page);
      Picture before;
      PaintPage(before, old_page);
      Paint(before, 128, 191);
      viewer::LoadPage(static_cast<uint8_t>(new_page));
      // A delay of 0 makes the fade take no virtual time.
      ChangeTitles(0);
      Picture expected = before;
      PaintPage(expected, new_page);
      ASSERT_TRUE(SameLines(Screen(), expected, 128, 191, "titles", Dac()));
    }
  }
  TakeEvents();
}

TEST_F(Pages, SameTitleChangesNothingVisible) {
  Picture before;
  PaintPage(before, 4);
  Paint(before, 128, 191);
  viewer::LoadPage(4);
  viewer::PresetTransitionColours();
  const auto dac_before = Dac();
  viewer::ComposeTitleRow(144, viewer::TitleA);
  viewer::ComposeTitleRow(192, viewer::TitleB);
  const auto composed = Screen();
  const auto dac = Dac();
  for (int y = 128; y < 192; ++y) {
    for (int x = 0; x < 640; ++x) {
      const uint8_t old_colour = before.At(x, y);
      const uint8_t now = composed[y * 640 + x];
      // After composing, a pixel keeps its old colour or takes 22 or 23, and either way shows the
      // same RGB as before, so composing changes nothing visible.
      ASSERT_TRUE(now == old_colour || now == 22 || now == 23) << x << "," << y;
      for (int k = 0; k < 3; ++k) ASSERT_EQ(dac[3 * now + k], dac_before[3 * old_colour + k]);
    }
  }
  TakeEvents();
  viewer::CrossFadeTitles(50);
  // The fade never writes 22 or 23, so pixels composed in them keep the old look after it too.
  for (const DacWrite& w : DacWrites(TakeEvents())) EXPECT_LT(w.index, 22);
  EXPECT_TRUE(SameLines(Screen(), before, 128, 191, "same-title", Dac()));
}

TEST_F(Pages, OnlyTitleColoursTakePart) {
  // Old band: background, light and dark ink, and two foreign colours.
  const uint8_t old_colours[] = {0, 7, 8, 5, 200};
  for (uint16_t y = 128; y < 192; ++y) {
    // The five colours shift by one every 8-pixel cell and every line, so each cell row meets all
    // of them.
    for (uint16_t x = 0; x < 640; ++x) viewer::PutPixel(x, y, old_colours[(x / 8 + y) % 5]);
  }
  // New title: solid ink everywhere, in 7, 8 and a foreign attribute 11.
  const uint8_t solid = 1;
  // Glyph 1 is all ink, so every pixel of both title rows is new ink.
  for (int r = 0; r < 16; ++r) viewer::ActiveFont[16 * solid + r] = 0xFF;
  const uint8_t attrs[] = {7, 8, 11};
  for (int k = 0; k < 80; ++k) {
    viewer::TitleA.chars[k] = viewer::TitleB.chars[k] = solid;
    viewer::TitleA.attrs[k] = viewer::TitleB.attrs[k] = attrs[k % 3];
  }
  ChangeTitles(0);
  // Old 0 takes 7 or 8 ink but not 11; old 7 and 8 take the new ink, 11
  // counting as the other grey; 5 and 200 stay.
  for (int y = 128; y < 192; ++y) {
    for (int x = 0; x < 640; ++x) {
      const uint8_t old_colour = old_colours[(x / 8 + y) % 5];
      const uint8_t attr = attrs[(x / 8) % 3];
      uint8_t expected = old_colour;
      if (y >= 144 && y < 176) {  // between the bands: untouched
        ASSERT_EQ(viewer::GetPixel(static_cast<uint16_t>(x), static_cast<uint16_t>(y)), expected);
        continue;
      }
      if (old_colour == 0 && attr != 11) expected = attr;
      // Example: an old 7 under new attribute 11 becomes 8, just as it does under attribute 8.
      if (old_colour == 7) expected = attr == 7 ? 7 : 8;
      if (old_colour == 8) expected = attr == 8 ? 8 : 7;
      ASSERT_EQ(viewer::GetPixel(static_cast<uint16_t>(x), static_cast<uint16_t>(y)), expected)
          << x << "," << y << " was " << static_cast<int>(old_colour) << ", attribute "
          << static_cast<int>(attr);
    }
  }
}

TEST_F(Pages, WipeLeavesExactlyTheNewBodyInBothDirections) {
  for (bool from_left : {true, false}) {
    for (uint8_t page : {2, 9}) {
      SCOPED_TRACE(::testing::Message() << (from_left ? "from left, page " : "from right, page ")
                                        << static_cast<int>(page));
      Fill(250);
      viewer::LoadPage(page);
      from_left ? viewer::WipeFromLeft() : viewer::WipeFromRight();
      Picture expected;
      // Everything outside the body keeps the fill, the title lines too, since the wipe draws the
      // body alone.
      std::fill(expected.pixels.begin(), expected.pixels.end(), 250);
      PaintPage(expected, page);
      for (int y = 128; y < 192; ++y) {
        for (int x = 0; x < 640; ++x) expected.At(x, y) = 250;  // no titles here
      }
      ASSERT_TRUE(
          SameLines(Screen(), expected, 0, 479, from_left ? "wipe-left" : "wipe-right", Dac()));
      // Every line's front ends at the far edge: 639 from the left, 0 from the right.
      for (int l = 0; l < 192; ++l) ASSERT_EQ(viewer::RowPositions[l], from_left ? 639 : 0);
    }
  }
  TakeEvents();
}

// The wipe's passes followed from its random draws: every moving line draws
// one step of 10 + r (r < 15) before the clamp; lines 0 and 1 pulse while
// they move; one pass moves nothing and ends the wipe.
TEST_F(Pages, WipePassesDrawOneStepPerMovingLineAndPulseForTheFirstTwo) {
  for (bool from_left : {true, false}) {
    SCOPED_TRACE(from_left ? "from left" : "from right");
    viewer::LoadPage(5);
    TakeEvents();
    from_left ? viewer::WipeFromLeft() : viewer::WipeFromRight();
    const Events e = TakeEvents();
    const auto passes = Find(e, Delay(20));
    // Distance each body line's front has moved; 639 means done.
    std::array<int, 192> travelled{};
    size_t begin = 0;
    for (size_t pass = 0; pass < passes.size(); ++pass) {
      const auto draws = Find(e, Op("random"), begin, passes[pass]);
      const auto writes = DacWrites(e, begin, passes[pass]);
      size_t next = 0;
      int pulses_due = 0;
      for (int l = 0; l < 192; ++l) {
        if (travelled[l] >= 639) continue;
        ASSERT_LT(next, draws.size()) << "pass " << pass;
        const Event& draw = e[draws[next++]];
        // Each draw asks for a number below 15, so a step is 10 to 24 columns.
        ASSERT_EQ(draw.Get("n"), 15);
        travelled[l] +=
            std::min<int>(10 + static_cast<int>(draw.Get("result")), 639 - travelled[l]);
        if (l < 2) ++pulses_due;
      }
      EXPECT_EQ(next, draws.size()) << "pass " << pass;
      // Each pulsing line writes two entries per pass.
      EXPECT_EQ(writes.size(), 2u * pulses_due) << "pass " << pass;
      for (const DacWrite& w : writes) EXPECT_TRUE(w.index == 204 || w.index == 205);
      // The last pass moves nothing and draws nothing; every earlier pass moves some line.
      if (pass + 1 == passes.size()) {
        EXPECT_TRUE(draws.empty());
      } else {
        EXPECT_FALSE(draws.empty());
      }
      begin = passes[pass];
    }
    // Bounds from the step range: at 24 columns a pass a front needs 27 moving passes, at 10 it
    // needs 64, and the empty last pass makes 28 to 65.
    EXPECT_GE(passes.size(), 28u);
    EXPECT_LE(passes.size(), 65u);
  }
}

TEST_F(Pages, FrontsNearTheEdgeAreClampedButStillDrawAStep) {
  viewer::LoadPage(6);
  Fill(250);
  Picture expected;
  PaintPage(expected, 6);

  std::fill(positions_.begin(), positions_.end(), 639);
  positions_[7] = 630;
  TakeEvents();
  // Set beforehand so that its clearing by the call shows a line moved.
  viewer::WipeFinished = true;
  viewer::AdvanceRowsRight();
  EXPECT_FALSE(viewer::WipeFinished);
  EXPECT_EQ(positions_[7], 639);
  EXPECT_EQ(Find(TakeEvents(), Op("random")).size(), 1u);
  for (int x = 0; x < 640; ++x) {
    // Columns 630 to 639 show the new body: the front's own start column is drawn too.
    ASSERT_EQ(viewer::GetPixel(static_cast<uint16_t>(x), 216), x >= 630 ? expected.At(x, 216) : 250)
        << x;
  }
  TakeEvents();
  viewer::WipeFinished = true;
  viewer::AdvanceRowsRight();
  // With every line at 639 no draw happens and the flag stays set.
  EXPECT_TRUE(viewer::WipeFinished);
  EXPECT_TRUE(TakeEvents().empty());

  std::fill(positions_.begin(), positions_.end(), 0);
  positions_[100] = 5;
  viewer::AdvanceRowsLeft();
  EXPECT_EQ(positions_[100], 0);
  EXPECT_EQ(Find(TakeEvents(), Op("random")).size(), 1u);
  for (int x = 0; x < 640; ++x) {
    ASSERT_EQ(viewer::GetPixel(static_cast<uint16_t>(x), 309), x <= 5 ? expected.At(x, 309) : 250)
        << x;
  }
}

TEST_F(Pages, SpansPaintTheirColumnsInTheirOrder) {
  viewer::LoadPage(8);
  Fill(250);
  Picture expected;
  PaintPage(expected, 8);
  // Body line 98 is pixel line 307, where bank 3 begins at column 128.
  struct SpanCase {
    bool forward;
    int16_t from, to;
    uint32_t moves;     // starting in bank 2
    uint16_t end_bank;  // the bank of the last pixel painted
  };
  // Forward 100 to 200 from bank 2 moves once, into bank 3 at column 128; backward starts at 200,
  // so it moves to bank 3 and back to 2, twice. Single columns stay in bank 2, and a from past its
  // to paints nothing.
  const SpanCase cases[] = {{true, 100, 200, 1, 3}, {false, 100, 200, 2, 2}, {true, 50, 50, 0, 2},
                            {false, 60, 60, 0, 2},  {true, 80, 79, 0, 2},    {false, 90, 89, 0, 2}};
  for (const SpanCase& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << (c.forward ? "forward " : "backward ") << c.from << "-" << c.to);
    viewer::MoveWindow(2);
    const uint32_t moves = pc().stats().window_moves;
    c.forward ? viewer::DrawSpanForward(c.from, c.to, 98)
              : viewer::DrawSpanBackward(c.from, c.to, 98);
    EXPECT_EQ(pc().stats().window_moves - moves, c.moves);
    EXPECT_EQ(viewer::CurrentBank, c.end_bank);
  }
  for (int x = 0; x < 640; ++x) {
    // Only 100 to 200 and the single columns 50 and 60 change; the empty spans touch nothing.
    const bool painted = (x >= 100 && x <= 200) || x == 50 || x == 60;
    ASSERT_EQ(viewer::GetPixel(static_cast<uint16_t>(x), 307), painted ? expected.At(x, 307) : 250)
        << x;
  }
}

}  // namespace
}  // namespace viewer_test

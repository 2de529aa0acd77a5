// Page changes in whole runs of the viewer: what the screen and the palette
// show after them, and what they leave alone.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/viewer/page_changes.h"
#include "tests/viewer/reference_screen.h"
#include "tests/viewer/viewer_run.h"
#include "viewer/flow/main_loop.h"

namespace viewer_test {
namespace {

constexpr uint64_t kIdle = kOpeningMs + 500;
// Long enough for any page change to finish: 1.1 s of cross-fade and at most
// 65 wipe passes of 20 ms.
constexpr uint64_t kChangeMs = 2600;

// The first page change's writes: the preset, then the reset of the pair of
// the page left.
std::vector<DacWrite> ResetPair(const Events& e, size_t change) {
  const auto writes = DacWrites(e, change, change + 40);
  return {writes.at(8), writes.at(9)};
}

// The screen as it should be after changing to page, from the opening.
Picture PageScreen(int page) {
  Picture picture = OpeningPicture();
  PaintPage(picture, page);
  return picture;
}

// The pair of palette entries of page p's index entry.
constexpr int PairOf(int page) {
  return 2 * page + 198;
}

struct WrapCase {
  const char* name;
  std::vector<machine::Keystroke> keys;  // one page change each, the last one wraps
  int from, to;                          // the pages of the last change
};

// The last change of each case wraps past an end of the twelve pages: the
// screen shows the page wrapped to, the page left gets its resting greys back
// and the pulse moves to the new page's pair. Nothing else of the palette
// changes but the transition colours, which no pixel shows at rest, and no
// pixel outside the titles and the body.
TEST(Navigation, PagesWrapBetweenOneAndTwelve) {
  const WrapCase cases[] = {
      {"Left from 1", {keys::kLeft}, 1, 12},
      {"Right from 12", {keys::kLeft, keys::kRight}, 12, 1},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.name);
    const uint64_t last_key = kIdle + (c.keys.size() - 1) * kChangeMs;
    const uint64_t rest = last_key + kChangeMs;
    ViewerRun run;
    run.Grab(last_key - 100).Grab(rest);
    for (size_t k = 0; k < c.keys.size(); ++k) run.Type(kIdle + k * kChangeMs, c.keys[k]);
    run.Type(rest + 200, keys::kEsc).Type(rest + 3000, keys::kSpace);
    ASSERT_EQ(run.Run().exit_code, 0);
    const Events& e = run.events();
    const auto changes = PageChangeStarts(e);
    ASSERT_EQ(changes.size(), c.keys.size());
    const auto left_pair = static_cast<uint8_t>(PairOf(c.from));
    EXPECT_EQ(ResetPair(e, changes.back()),
              (std::vector<DacWrite>{{0, left_pair, {21, 21, 21}},
                                     {0, static_cast<uint8_t>(left_pair + 1), {42, 42, 42}}}));

    const Frame& before = run.frame(last_key - 100);
    const Frame& after = run.frame(rest);
    EXPECT_TRUE(SameLines(after.pixels, PageScreen(c.to), 0, 479, c.name, after.dac));
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(after.dac[3 * left_pair + k], 21);
      EXPECT_EQ(after.dac[3 * left_pair + 3 + k], 42);
    }
    // From the reset on, the pulse belongs to the new page.
    const auto writes = DacWrites(e, changes.back(), FindFirst(e, Delay(45), changes.back()));
    ASSERT_GT(writes.size(), 10u);
    for (size_t k = 10; k < writes.size(); ++k) {
      if (writes[k].index >= 24) {
        EXPECT_TRUE(writes[k].index == PairOf(c.to) || writes[k].index == PairOf(c.to) + 1)
            << int{writes[k].index};
      }
    }
    for (int i = 0; i < 768; ++i) {
      const int entry = i / 3;
      if ((entry >= 16 && entry <= 23) || entry / 2 == left_pair / 2 ||
          entry / 2 == PairOf(c.to) / 2) {
        continue;
      }
      EXPECT_EQ(after.dac[i], before.dac[i]) << "entry " << entry;
    }
    for (uint8_t pixel : after.pixels) ASSERT_FALSE(pixel >= 16 && pixel <= 23);
    for (int y = 0; y < 480; ++y) {
      if ((y >= 128 && y <= 143) || (y >= 176 && y <= 191) || (y >= 209 && y <= 400)) continue;
      for (int x = 0; x < 640; ++x) ASSERT_EQ(after.At(x, y), before.At(x, y)) << x << "," << y;
    }
  }
}

// Frames through the wipes show from which side the body comes in: from the
// left going back, from the right going on.
TEST(Navigation, BodyComesInFromTheSideOfTheKey) {
  ViewerRun run;
  std::vector<uint64_t> grabs;
  for (uint64_t start : {kIdle + 1100, kIdle + kChangeMs + 1100}) {
    for (uint64_t ms = start; ms < start + 700; ms += 20) grabs.push_back(ms);
  }
  for (uint64_t ms : grabs) run.Grab(ms);
  run.Type(kIdle, keys::kLeft).Type(kIdle + kChangeMs, keys::kRight);
  run.Type(kIdle + 2 * kChangeMs, keys::kEsc).Type(kIdle + 2 * kChangeMs + 3000, keys::kSpace);
  ASSERT_EQ(run.Run().exit_code, 0);
  const Events& e = run.events();
  const auto changes = PageChangeStarts(e);
  ASSERT_EQ(changes.size(), 2u);
  const Picture old_pages[] = {OpeningPicture(), PageScreen(12)};
  const Picture new_pages[] = {PageScreen(12), PageScreen(1)};
  for (int c = 0; c < 2; ++c) {
    SCOPED_TRACE(c == 0 ? "Left" : "Right");
    // A frame after 10 to 12 passes: every front has moved 100 to 288 columns.
    const auto passes = Find(e, Delay(20), changes[c]);
    const uint64_t after_ten = e[passes.at(10)].t;
    const auto grab = std::lower_bound(grabs.begin(), grabs.end(), (after_ten + 999) / 1000);
    ASSERT_NE(grab, grabs.end());
    const Frame& frame = run.frame(*grab);
    ASSERT_GE(frame.t_us, after_ten);
    ASSERT_LT(frame.t_us, e[passes.at(12)].t);
    for (int y = 209; y <= 400; ++y) {
      for (int x = 0; x < 640; ++x) {
        const bool new_side = c == 0 ? x < 100 : x > 539;
        const bool old_side = c == 0 ? x > 288 : x < 351;
        if (new_side) {
          ASSERT_EQ(frame.At(x, y), new_pages[c].At(x, y)) << x << "," << y;
        }
        if (old_side) {
          ASSERT_EQ(frame.At(x, y), old_pages[c].At(x, y)) << x << "," << y;
        }
      }
    }
  }
}

TEST(Navigation, ManyPageTurnsAllocateNothing) {
  machine::Config config;
  ViewerRun idle(config);
  idle.NoTrace().Type(kIdle, keys::kEsc).Type(kIdle + 2000, keys::kSpace);
  ASSERT_EQ(idle.Run().exit_code, 0);

  constexpr int kTurns = 200;
  ViewerRun busy(config);
  busy.NoTrace();
  int page = 1;  // two forward, one back
  for (int k = 0; k < kTurns; ++k) {
    const bool back = k % 3 == 2;
    busy.Type(kIdle + k * 2800, back ? keys::kLeft : keys::kRight);
    page = back ? (page == 1 ? 12 : page - 1) : page % 12 + 1;
  }
  busy.Type(kIdle + kTurns * 2800, keys::kEsc).Type(kIdle + kTurns * 2800 + 2000, keys::kSpace);
  ASSERT_EQ(busy.Run(kIdle + kTurns * 2800 + 30000).exit_code, 0);
  EXPECT_EQ(viewer::CurrentPage, page);
  EXPECT_EQ(busy.pc().stats().allocations, 3u);
  EXPECT_EQ(busy.pc().stats().allocations, idle.pc().stats().allocations);
  EXPECT_EQ(busy.pc().stats().allocated_bytes, idle.pc().stats().allocated_bytes);
  EXPECT_EQ(busy.pc().FreeMemory(), idle.pc().FreeMemory());
}

}  // namespace
}  // namespace viewer_test

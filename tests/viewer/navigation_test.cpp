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

TEST(Navigation, LeftFromPageOneWrapsToTwelve) {
  ViewerRun run;
  run.Grab(kIdle - 100).Grab(kIdle + kChangeMs);
  run.Type(kIdle, keys::kLeft).Type(kIdle + kChangeMs + 200, keys::kEsc);
  run.Type(kIdle + kChangeMs + 3000, keys::kSpace);
  ASSERT_EQ(run.Run().exit_code, 0);
  const Events& e = run.events();
  const auto changes = PageChangeStarts(e);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(ResetPair(e, changes[0]),
            (std::vector<DacWrite>{{0, 200, {21, 21, 21}}, {0, 201, {42, 42, 42}}}));

  const Frame& before = run.frame(kIdle - 100);
  const Frame& after = run.frame(kIdle + kChangeMs);
  EXPECT_TRUE(SameLines(after.pixels, PageScreen(12), 0, 479, "left-to-12", after.dac));
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(after.dac[600 + k], 21);
    EXPECT_EQ(after.dac[603 + k], 42);
  }
  // Nothing else in the palette changed but the transition colours, which no
  // pixel shows at rest, and the two pairs.
  for (int i = 0; i < 768; ++i) {
    const int entry = i / 3;
    if ((entry >= 16 && entry <= 23) || entry == 200 || entry == 201 || entry == 222 ||
        entry == 223) {
      continue;
    }
    EXPECT_EQ(after.dac[i], before.dac[i]) << "entry " << entry;
  }
  for (uint8_t pixel : after.pixels) ASSERT_FALSE(pixel >= 16 && pixel <= 23);
  // Outside the titles and the body no pixel changed.
  for (int y = 0; y < 480; ++y) {
    if ((y >= 128 && y <= 143) || (y >= 176 && y <= 191) || (y >= 209 && y <= 400)) continue;
    for (int x = 0; x < 640; ++x) ASSERT_EQ(after.At(x, y), before.At(x, y)) << x << "," << y;
  }
}

TEST(Navigation, RightFromTwelveWrapsToOneAndRestsTwelvesPair) {
  ViewerRun run;
  run.Grab(kIdle + 2 * kChangeMs);
  run.Type(kIdle, keys::kLeft).Type(kIdle + kChangeMs, keys::kRight);
  run.Type(kIdle + 2 * kChangeMs + 200, keys::kEsc)
      .Type(kIdle + 2 * kChangeMs + 3000, keys::kSpace);
  ASSERT_EQ(run.Run().exit_code, 0);
  const Events& e = run.events();
  const auto changes = PageChangeStarts(e);
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(ResetPair(e, changes[1]),
            (std::vector<DacWrite>{{0, 222, {21, 21, 21}}, {0, 223, {42, 42, 42}}}));
  const Frame& after = run.frame(kIdle + 2 * kChangeMs);
  EXPECT_TRUE(SameLines(after.pixels, PageScreen(1), 0, 479, "right-to-1", after.dac));
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(after.dac[666 + k], 21);
    EXPECT_EQ(after.dac[669 + k], 42);
  }
  // From the reset on, the pulse of the second change belongs to page 1.
  const size_t end = FindFirst(e, Delay(45), changes[1]);
  const auto writes = DacWrites(e, changes[1], end);
  ASSERT_GT(writes.size(), 10u);
  for (size_t k = 10; k < writes.size(); ++k) {
    if (writes[k].index >= 24) {
      EXPECT_TRUE(writes[k].index == 200 || writes[k].index == 201);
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

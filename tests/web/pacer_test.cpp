// The web front's pacing: the virtual PC's waits, bound through
// front/web/paced_waits.cpp, against a scripted browser whose timers wake
// late. The test plays the viewer, calling the platform directly.
#include "front/web/pacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "machine/binding.h"
#include "machine/clock.h"
#include "machine/pc.h"
#include "platform/platform.h"
#include "tests/web/fake_browser.h"

namespace {

using web::testing::Browser;

constexpr uint16_t kInputStatus1 = 0x3DA;
constexpr uint64_t kFirstRetraceUs = 16684;  // frame 1 of a 60 Hz display begins

struct FreshBrowser {
  FreshBrowser() { web::testing::ResetBrowser(); }
};

class PacerTest : public ::testing::Test {
 protected:
  // The browser's time since the PC's power-on.
  uint64_t ElapsedUs() const { return Browser().now_us - start_us_; }

  FreshBrowser fresh_;
  const uint64_t start_us_ = Browser().now_us;
  machine::VirtualClock clock_;
  machine::Pc pc_{machine::Config{}, clock_};
  machine::PlatformBinding binding_{pc_};
  web::Pacer pacer_{pc_};
};

TEST_F(PacerTest, LateTimersDoNotAddUpOverAFade) {
  // Three fades of 64 steps of 20 ms; each timer fires 0.6 ms late.
  for (int step = 0; step < 3 * 64; ++step) platform::DelayMs(20);
  EXPECT_EQ(pc_.NowUs(), 3840000u);
  EXPECT_NEAR(static_cast<double>(ElapsedUs()), 3840000.0, 5000.0);
}

TEST_F(PacerTest, ClampedShortTimersDoNotStretchShortDelays) {
  // Browsers wait at least 4 ms for a timer; a thousand 1 ms delays still
  // take a second.
  for (int i = 0; i < 1000; ++i) platform::DelayMs(1);
  EXPECT_NEAR(static_cast<double>(ElapsedUs()), 1000000.0, 5000.0);
}

TEST_F(PacerTest, AFrameIsShownOnceAtItsFirstRetrace) {
  pc_.VbeSetMode(0x0101);
  platform::PortOut(0x3C8, 0);  // DAC entry 0, the colour of every pixel: red
  for (uint8_t value : {63, 0, 0}) platform::PortOut(0x3C9, value);
  platform::DelayMs(100);  // six retraces of an unchanging screen

  ASSERT_EQ(Browser().presented.size(), 1u);
  const web::testing::Presented& shown = Browser().presented[0];
  EXPECT_GE(shown.time_us - start_us_, kFirstRetraceUs);
  EXPECT_LT(shown.time_us - start_us_, kFirstRetraceUs + 5000);
  EXPECT_EQ(shown.pc_time_us, kFirstRetraceUs);
  EXPECT_EQ(shown.bytes, 640u * 480 * 4);
  EXPECT_EQ(shown.first_pixel, (std::array<uint8_t, 4>{255, 0, 0, 255}));
  EXPECT_NEAR(static_cast<double>(ElapsedUs()), 100000.0, 5000.0);
}

TEST_F(PacerTest, ARetracePollReturnsAtTheRetrace) {
  while (platform::PortIn(kInputStatus1) & 0x08) {
  }
  while (!(platform::PortIn(kInputStatus1) & 0x08)) {
  }
  EXPECT_NEAR(static_cast<double>(ElapsedUs()), static_cast<double>(kFirstRetraceUs), 5000.0);
}

TEST_F(PacerTest, AfterAStallThePcCarriesOnInsteadOfHurrying) {
  platform::DelayMs(20);
  Browser().now_us += 5000000;  // a hidden tab's timer fired five seconds late
  const uint64_t stall_end_us = Browser().now_us;
  for (int i = 0; i < 10; ++i) platform::DelayMs(20);
  // The first delay after the stall is over at once; the other nine take
  // their time instead of being skipped to make up for the stall.
  EXPECT_GE(Browser().now_us - stall_end_us, 175000u);
  EXPECT_LE(Browser().now_us - stall_end_us, 205000u);
}

TEST_F(PacerTest, AShortStallIsMadeUp) {
  platform::DelayMs(20);
  Browser().now_us += 300000;  // a busy machine kept the page from its timer
  for (int i = 0; i < 20; ++i) platform::DelayMs(20);
  // The PC's time and the browser's are back in step: 420 ms each.
  EXPECT_NEAR(static_cast<double>(ElapsedUs()), 420000.0, 5000.0);
}

TEST_F(PacerTest, APcBehindTheBrowserStillLetsItPaint) {
  // Each look at the clock finds 20 ms of work done: the PC never gets
  // ahead, yet the browser gets its turn at least every 50 ms of work.
  Browser().work_per_read_us = 20000;
  for (int i = 0; i < 100; ++i) platform::DelayMs(1);
  const std::vector<uint64_t>& ends = Browser().sleep_ends_us;
  ASSERT_GE(ends.size(), 20u);
  uint64_t longest = 0;
  for (size_t i = 1; i < ends.size(); ++i) longest = std::max(longest, ends[i] - ends[i - 1]);
  EXPECT_LE(longest, 120000u);
}

TEST(PacerReplay, AReplayGoesAtFullSpeedAndShowsWhereItCameToRest) {
  FreshBrowser fresh;
  machine::VirtualClock clock;
  machine::Pc pc{machine::Config{}, clock};
  machine::PlatformBinding binding{pc};
  web::Pacer pacer{pc, true};
  const uint64_t start_us = Browser().now_us;
  pc.VbeSetMode(0x0101);
  platform::PortOut(0x3C8, 0);  // every pixel red
  for (uint8_t value : {63, 0, 0}) platform::PortOut(0x3C9, value);
  for (int i = 0; i < 500; ++i) platform::DelayMs(20);  // ten seconds of animation
  EXPECT_TRUE(Browser().presented.empty());
  EXPECT_LT(Browser().now_us - start_us, 100000u);

  // The viewer looks for a key and finds none left: at rest.
  platform::ReadFarWord(0x0040, 0x001A);
  EXPECT_FALSE(pacer.replaying());
  const uint64_t rest_us = Browser().now_us;
  platform::DelayMs(100);
  ASSERT_EQ(Browser().presented.size(), 1u);
  EXPECT_EQ(Browser().presented[0].pc_time_us, 10000000u);
  EXPECT_LT(Browser().presented[0].time_us - rest_us, 1000u);
  EXPECT_EQ(Browser().presented[0].first_pixel, (std::array<uint8_t, 4>{255, 0, 0, 255}));
  EXPECT_NEAR(static_cast<double>(Browser().now_us - rest_us), 100000.0, 5000.0);
}

}  // namespace

// The vertical retrace on 3DAh: busy loops jump to the edges, WaitRetrace
// during a retrace ends with it, frame times do not drift, observers see every
// retrace start.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "machine/retrace.h"
#include "tests/support/virtual_pc.h"

namespace machine {
namespace {

using testsupport::VirtualPc;

// 60 Hz 640x480: 800 x 525 pixel clocks of 1/25.175 MHz.
constexpr double kFrameUs = 800.0 * 525.0 / 25.175;
constexpr double kPulseUs = 2.0 * 800.0 / 25.175;

// The viewer's WaitRetrace: until bit 3 is set, then until it is clear.
int WaitRetrace(Pc& pc) {
  int reads = 1;
  while ((pc.PortIn(0x3DA) & 8) == 0) ++reads;
  ++reads;
  while ((pc.PortIn(0x3DA) & 8) != 0) ++reads;
  return reads;
}

TEST(Retrace, WaitRetraceJumpsToTheEndOfTheNextOrCurrentRetrace) {
  for (const uint64_t start_us :
       {0ull, 63ull, 64ull, 1000ull, 16683ull, 16700ull, 16747ull, 3'600'000'000ull}) {
    SCOPED_TRACE(start_us);
    VirtualPc m;
    m.clock.WaitUntilUs(start_us);
    const int reads = WaitRetrace(m.pc);
    const double frame = std::floor(start_us / kFrameUs);
    const bool during_retrace = start_us - frame * kFrameUs < kPulseUs;
    const double end = std::ceil((during_retrace ? frame : frame + 1) * kFrameUs + kPulseUs);
    EXPECT_EQ(m.pc.NowUs(), static_cast<uint64_t>(end));
    EXPECT_LE(reads, 4);  // no spinning: one read per edge, plus the first ones
  }
}

TEST(Retrace, ReadsWithTimeBetweenDoNotJump) {
  VirtualPc m;
  m.clock.WaitUntilUs(1000);
  EXPECT_EQ(m.pc.PortIn(0x3DA), 0);
  m.pc.DelayMs(1);
  EXPECT_EQ(m.pc.PortIn(0x3DA), 0);
  EXPECT_EQ(m.pc.NowUs(), 2000u);
}

TEST(Retrace, FrameStartsDoNotDriftOverAnHour) {
  const uint64_t frames_per_hour = static_cast<uint64_t>(3600e6 / kFrameUs) + 1;
  uint64_t previous = 0;
  for (uint64_t k = 1; k <= frames_per_hour; ++k) {
    const uint64_t start = retrace::FrameStartUs(k);
    ASSERT_TRUE(start - previous == 16683 || start - previous == 16684) << "frame " << k;
    const double late = static_cast<double>(start) - k * kFrameUs;  // rounded up to a whole us
    ASSERT_TRUE(late > -1e-6 && late < 1.0) << "frame " << k;
    ASSERT_TRUE(retrace::Active(start) && !retrace::Active(start - 1)) << "frame " << k;
    previous = start;
  }
  EXPECT_EQ(retrace::FrameStartUs(1007), 16'800'000u);  // exactly, no rounding piles up
}

class RetraceLog : public Observer {
 public:
  void OnRetrace(uint64_t time_us, const FrameView& frame) override {
    times.push_back(time_us);
    graphics.push_back(frame.graphics);
  }
  std::vector<uint64_t> times;
  std::vector<bool> graphics;
};

TEST(Retrace, DelaysReportEveryRetraceStartWithTheFrameShown) {
  VirtualPc m;
  RetraceLog log;
  m.pc.AddObserver(&log);
  m.pc.DelayMs(40);
  m.pc.VbeSetMode(0x0101);
  m.pc.DelayMs(20);
  EXPECT_EQ(log.times, (std::vector<uint64_t>{16684, 33367, 50050}));
  EXPECT_EQ(log.graphics, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(m.pc.stats().retraces, 3u);
}

TEST(Retrace, AnHourOfDelaysCountsEveryFrame) {
  VirtualPc m;
  for (int second = 0; second < 3600; ++second) m.pc.DelayMs(1000);
  EXPECT_EQ(m.pc.stats().retraces, static_cast<uint32_t>(3600e6 / kFrameUs));
}

}  // namespace
}  // namespace machine

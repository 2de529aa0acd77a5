// DAC access, the fades and the index pulse, called directly on a virtual PC.
#include <gtest/gtest.h>

#include <array>

#include "machine/retrace.h"
#include "platform/platform.h"
#include "tests/viewer/pc_fixture.h"
#include "viewer/pages/transition_colours.h"
#include "viewer/palette/base_palette.h"
#include "viewer/palette/dac.h"
#include "viewer/palette/fades.h"
#include "viewer/palette/pulse.h"
#include "viewer/palette/retrace.h"

namespace viewer_test {
namespace {

class Palette : public PcFixture {
 protected:
  // Setting the mode leaves its own trace; SetMode discards it so a test's first TakeEvents holds
  // only what the test called.
  void SetUp() override { SetMode(); }

  // The writes of each step of a fade: the events split after each delay.
  static std::vector<std::vector<DacWrite>> WritesPerDelay(const Events& events) {
    std::vector<std::vector<DacWrite>> steps;
    size_t begin = 0;
    // A step holds the writes from the previous delay (or the start) up to this one; writes after
    // the last delay belong to no step, so there are as many steps as delays.
    for (size_t at : Find(events, Op("delay"))) {
      steps.push_back(DacWrites(events, begin, at));
      begin = at;
    }
    return steps;
  }
};

TEST_F(Palette, ReadDacStreamsAllEntriesWithInterruptsMasked) {
  uint8_t buffer[768];
  viewer::ReadDac(buffer);
  EXPECT_EQ(buffer[21], 42);
  EXPECT_EQ(buffer[23], 42);
  EXPECT_EQ(buffer[24], 21);
  EXPECT_EQ(buffer[26], 21);
  EXPECT_EQ(buffer[45], 63);
  EXPECT_EQ(buffer[47], 63);
  const Events e = TakeEvents();
  // 771 events: one cli, a write of 0 to the read index 0x3C7, 768 reads of the data port 0x3C9
  // and one sti, so all 256 entries are read in one masked stretch.
  ASSERT_EQ(e.size(), 771u);
  EXPECT_TRUE(e[0].Is("cli"));
  EXPECT_TRUE(e[1].IsOut(0x3C7));
  EXPECT_EQ(e[1].Get("value"), 0);
  for (size_t i = 2; i < 770; ++i) {
    ASSERT_TRUE(e[i].IsIn(0x3C9));
    // Event i carries byte i − 2, so the buffer keeps the port order: red, green, blue of entry 0,
    // then entry 1, and so on.
    ASSERT_EQ(e[i].Get("value"), buffer[i - 2]);
  }
  EXPECT_TRUE(e[770].Is("sti"));
}

TEST_F(Palette, CaptureTakesTheTransitionEntriesRedFirst) {
  viewer::PresetTransitionColours();
  viewer::SetDacEntry(19, 10, 20, 30);
  viewer::CaptureTransitionColours();
  // Row i is entry 16 + i; entry 19 was overwritten after the preset, so its (10, 20, 30) shows
  // the capture reads the DAC as it stands.
  const uint8_t expected[8][3] = {{21, 21, 21}, {42, 42, 42}, {0, 0, 0},    {10, 20, 30},
                                  {21, 21, 21}, {42, 42, 42}, {21, 21, 21}, {42, 42, 42}};
  for (int i = 0; i < 8; ++i) {
    for (int k = 0; k < 3; ++k) EXPECT_EQ(viewer::BasePalette[3 * (16 + i) + k], expected[i][k]);
  }
}

TEST_F(Palette, GetDacEntryReadsItsOwnEntryWhateverWasWrittenLast) {
  viewer::SetDacEntry(100, 1, 2, 3);
  // Writing entry 5 last moves the DAC index away from 100, so the read below passes only if
  // GetDacEntry sets the read index itself.
  viewer::SetDacEntry(5, 7, 8, 9);
  uint8_t r, g, b;
  viewer::GetDacEntry(100, r, g, b);
  EXPECT_EQ((std::array<uint8_t, 3>{r, g, b}), (std::array<uint8_t, 3>{1, 2, 3}));
}

TEST_F(Palette, WaitRetraceEndsWithTheRetraceInProgress) {
  while (!machine::retrace::Active(pc().NowUs())) platform::DelayMs(1);
  const uint64_t frame = machine::retrace::FrameAt(pc().NowUs());
  const uint32_t retraces = pc().stats().retraces;
  // Called inside a retrace, it only waits for that retrace to end: counter and frame stay put.
  viewer::WaitRetrace();
  EXPECT_EQ(pc().stats().retraces, retraces);
  EXPECT_EQ(machine::retrace::FrameAt(pc().NowUs()), frame);
  EXPECT_FALSE(machine::retrace::Active(pc().NowUs()));
  // Called outside a retrace, it waits through the next one, adding one to the counter and one to
  // the frame.
  viewer::WaitRetrace();
  EXPECT_EQ(pc().stats().retraces, retraces + 1);
  EXPECT_EQ(machine::retrace::FrameAt(pc().NowUs()), frame + 1);
}

// Every component level of every step: entry j fades to a mix of levels.
TEST_F(Palette, FadeInReachesMinOfTargetAndStepForEveryLevel) {
  uint8_t target[768];
  for (int j = 0; j < 256; ++j) {
    // Red and blue each run through all 64 levels; green does too, as 5 is odd and so reaches
    // every residue mod 64.
    target[3 * j] = static_cast<uint8_t>(j % 64);
    target[3 * j + 1] = static_cast<uint8_t>((5 * j + 17) % 64);
    target[3 * j + 2] = static_cast<uint8_t>(63 - j % 64);
  }
  for (int j = 0; j < 256; ++j) viewer::SetDacEntry(static_cast<uint8_t>(j), 0, 0, 0);
  TakeEvents();
  viewer::FadeIn(target, 0, 255, 1);
  const auto steps = WritesPerDelay(TakeEvents());
  ASSERT_EQ(steps.size(), 64u);
  for (int step = 0; step < 64; ++step) {
    ASSERT_EQ(steps[step].size(), 256u);
    for (int j = 0; j < 256; ++j) {
      const DacWrite& w = steps[step][j];
      ASSERT_EQ(w.index, j);
      for (int k = 0; k < 3; ++k) {
        // Step s writes min(target, s): a target of 40 reads 10 at step 10 and 40 from step 40 on;
        // by step 64 every component has reached its target, as none exceeds 63.
        ASSERT_EQ(w.rgb[k], std::min(target[3 * j + k], static_cast<uint8_t>(step + 1)))
            << "entry " << j << " step " << step + 1;
      }
    }
  }
}

struct FadeInCase {
  const char* name;
  uint8_t first, last, delay;
  size_t entries;  // written per step
};

TEST_F(Palette, FadeInRangesAndDelays) {
  // First above last writes nothing yet still delays; 255 to 255 writes one entry per step without
  // the index wrapping; a delay of 0 still leaves 64 delay events.
  const FadeInCase cases[] = {{"first above last", 10, 5, 7, 0},
                              {"last entry alone", 255, 255, 3, 1},
                              {"no delay", 40, 49, 0, 10},
                              {"whole palette", 0, 255, 20, 256}};
  uint8_t target[768];
  for (int i = 0; i < 768; ++i) target[i] = static_cast<uint8_t>(i % 61 + 1);
  for (const FadeInCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (int j = 0; j < 256; ++j) viewer::SetDacEntry(static_cast<uint8_t>(j), 9, 9, 9);
    TakeEvents();
    const auto before = Dac();
    const uint64_t start = pc().NowUs();
    viewer::FadeIn(target, c.first, c.last, c.delay);
    const Events e = TakeEvents();
    // The time spent is 64 delays of c.delay ms whatever the range: for the whole palette, 64 × 20
    // = 1280 ms.
    EXPECT_EQ(pc().NowUs() - start, 64u * c.delay * 1000);
    const auto delays = Find(e, Op("delay"));
    ASSERT_EQ(delays.size(), 64u);
    for (size_t at : delays) EXPECT_EQ(e[at].Get("ms"), c.delay);
    const auto steps = WritesPerDelay(e);
    for (const auto& step : steps) {
      ASSERT_EQ(step.size(), c.entries);
      for (size_t k = 0; k < step.size(); ++k) EXPECT_EQ(step[k].index, c.first + k);
    }
    const auto after = Dac();
    for (int i = 0; i < 768; ++i) {
      const int entry = i / 3;
      // Inside the range each component ends at its target (1 to 61, below step 64); outside it
      // the DAC keeps its 9s.
      EXPECT_EQ(after[i], entry >= c.first && entry <= c.last ? target[i] : before[i]) << i;
    }
  }
}

TEST_F(Palette, FadeInStepsOfOneEntry) {
  uint8_t target[768] = {};
  target[150] = 63;
  target[151] = 21;
  viewer::SetDacEntry(50, 40, 40, 40);  // not black at the start
  TakeEvents();
  viewer::FadeIn(target, 50, 50, 20);
  const auto steps = WritesPerDelay(TakeEvents());
  ASSERT_EQ(steps.size(), 64u);
  // The fade starts from black, not from the entry's (40, 40, 40): step 1 writes (1, 1, 0). Green
  // stops at 21 from step 21, red reaches 63 at step 63, and step 64 repeats it.
  const std::pair<int, DacWrite> expected[] = {{1, {0, 50, {1, 1, 0}}},
                                               {21, {0, 50, {21, 21, 0}}},
                                               {22, {0, 50, {22, 21, 0}}},
                                               {63, {0, 50, {63, 21, 0}}},
                                               {64, {0, 50, {63, 21, 0}}}};
  for (const auto& [step, write] : expected) {
    ASSERT_EQ(steps[step - 1].size(), 1u);
    EXPECT_EQ(steps[step - 1][0], write) << "step " << step;
  }
}

// The bursts of a fade-out: each an index write of 0 and 768 data writes.
std::vector<std::vector<uint8_t>> Bursts(const Events& e, std::vector<uint64_t>* times = nullptr) {
  std::vector<std::vector<uint8_t>> bursts;
  // Each write to the write index 0x3C8 opens a burst, which takes the 0x3C9 writes right after it
  // and ends at the first other event.
  for (size_t at : Find(e, Out(0x3C8))) {
    std::vector<uint8_t> burst;
    for (size_t i = at + 1; i < e.size() && e[i].IsOut(0x3C9); ++i) {
      burst.push_back(static_cast<uint8_t>(e[i].Get("value")));
    }
    bursts.push_back(burst);
    if (times) times->push_back(e[at].t);
  }
  return bursts;
}

TEST_F(Palette, FadeOutTakesEveryLevelDownOnePerRetrace) {
  std::array<uint8_t, 768> start{};
  for (int i = 0; i < 768; ++i) start[i] = static_cast<uint8_t>((i * 7) % 64);
  start[180] = 42;  // entry 60 = (42, 21, 0)
  start[181] = 21;
  start[182] = 0;
  for (int j = 0; j < 256; ++j) {
    viewer::SetDacEntry(static_cast<uint8_t>(j), start[3 * j], start[3 * j + 1], start[3 * j + 2]);
  }
  // A pattern unlike the DAC, so the checks below show the fade starts from the DAC and leaves
  // BasePalette alone.
  for (int i = 0; i < 768; ++i) viewer::BasePalette[i] = static_cast<uint8_t>(i);
  platform::DelayMs(1);  // out of the retrace that power-on starts in
  TakeEvents();
  const uint32_t retraces = pc().stats().retraces;
  viewer::FadeOut(0);
  const Events e = TakeEvents();

  std::vector<uint64_t> times;
  const auto bursts = Bursts(e, &times);
  ASSERT_EQ(bursts.size(), 64u);
  for (int step = 1; step <= 64; ++step) {
    ASSERT_EQ(bursts[step - 1].size(), 768u);
    for (int i = 0; i < 768; ++i) {
      // Burst s holds each start level less s, floored at 0: entry 60's red 42 reads 41 after
      // burst 1 and 21 after burst 21, when its green 21 has just reached 0.
      ASSERT_EQ(bursts[step - 1][i], std::max(0, start[i] - step)) << i << " step " << step;
    }
  }
  EXPECT_EQ((std::vector<uint8_t>(bursts[0].begin() + 180, bursts[0].begin() + 183)),
            (std::vector<uint8_t>{41, 20, 0}));
  EXPECT_EQ((std::vector<uint8_t>(bursts[20].begin() + 180, bursts[20].begin() + 183)),
            (std::vector<uint8_t>{21, 0, 0}));
  // One burst per frame, each right after a retrace ended.
  EXPECT_EQ(pc().stats().retraces - retraces, 64u);
  // Burst k falls in frame k after the first, just as a retrace ended: active one microsecond
  // before, not at the burst.
  for (size_t k = 0; k < times.size(); ++k) {
    EXPECT_EQ(machine::retrace::FrameAt(times[k]), machine::retrace::FrameAt(times[0]) + k);
    EXPECT_FALSE(machine::retrace::Active(times[k])) << "burst " << k;
    EXPECT_TRUE(machine::retrace::Active(times[k] - 1)) << "burst " << k;
  }
  // Interrupts masked from the DAC read to the end; BasePalette untouched.
  const auto cli = Find(e, Op("cli"));
  const auto sti = Find(e, Op("sti"));
  // Two masked stretches: one around the DAC read, the other from before the first status read of
  // 0x3DA to the last event.
  ASSERT_EQ(cli.size(), 2u);
  ASSERT_EQ(sti.size(), 2u);
  EXPECT_LT(sti[0], cli[1]);
  EXPECT_LT(cli[1], Find(e, In(0x3DA)).front());
  EXPECT_EQ(sti[1], e.size() - 1);
  for (int i = 0; i < 768; ++i) ASSERT_EQ(viewer::BasePalette[i], static_cast<uint8_t>(i));
}

TEST_F(Palette, FadeOutOfABlackPaletteStillTakesSixtyFourFrames) {
  for (int j = 0; j < 256; ++j) viewer::SetDacEntry(static_cast<uint8_t>(j), 0, 0, 0);
  platform::DelayMs(1);
  TakeEvents();
  const uint32_t retraces = pc().stats().retraces;
  viewer::FadeOut(0);
  const auto bursts = Bursts(TakeEvents());
  ASSERT_EQ(bursts.size(), 64u);
  // An all-black palette does not end the fade early: 64 bursts of zeros, one frame each.
  for (const auto& burst : bursts) EXPECT_EQ(burst, std::vector<uint8_t>(768, 0));
  EXPECT_EQ(pc().stats().retraces - retraces, 64u);
}

TEST_F(Palette, FadeOutWithoutSyncWaitsForNothing) {
  const uint64_t start = pc().NowUs();
  viewer::FadeOut(1);
  const Events e = TakeEvents();
  // Without sync no time passes and the status port 0x3DA is never read, yet all 64 bursts run and
  // leave the DAC black.
  EXPECT_EQ(pc().NowUs(), start);
  EXPECT_TRUE(Find(e, In(0x3DA)).empty());
  EXPECT_EQ(Bursts(e).size(), 64u);
  EXPECT_EQ(Dac(), (std::array<uint8_t, 768>{}));
}

TEST_F(Palette, SelectIndicatorPicksThePairAndWritesNothing) {
  viewer::SelectIndicator(1);
  EXPECT_EQ(viewer::IndicatorColour, 200);
  viewer::SelectIndicator(12);
  EXPECT_EQ(viewer::IndicatorColour, 222);
  EXPECT_EQ(viewer::PulseLevel, 21);
  EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(Palette, PulseDimsToBlackAndBackInFortyTwoCalls) {
  viewer::SelectIndicator(7);
  std::vector<int> levels;
  for (int call = 1; call <= 84; ++call) {
    viewer::PulseIndicator();
    const auto writes = DacWrites(TakeEvents());
    ASSERT_EQ(writes.size(), 2u);
    const uint8_t l = writes[0].rgb[0];
    // Each call writes the selected entry (212 for 7) as grey l and the next entry as grey 2l, at
    // most 42.
    EXPECT_EQ(writes[0], (DacWrite{0, 212, {l, l, l}}));
    const uint8_t d = static_cast<uint8_t>(2 * l);
    EXPECT_EQ(writes[1], (DacWrite{0, 213, {d, d, d}}));
    levels.push_back(l);
    // Call 21 writes level 0 and has already turned to brightening; call 42 writes 21 and has
    // turned back to dimming.
    if (call % 42 == 21) {
      EXPECT_EQ(viewer::PulseDirection, viewer::PulseTrend::kBrightening);
    }
    if (call % 42 == 0) {
      EXPECT_EQ(viewer::PulseDirection, viewer::PulseTrend::kDimming);
    }
  }
  std::vector<int> expected;
  for (int cycle = 0; cycle < 2; ++cycle) {
    // From the starting 21 the first call writes 20, down to 0, then 1 up to 21: 42 calls per
    // cycle.
    for (int l = 20; l >= 0; --l) expected.push_back(l);
    for (int l = 1; l <= 21; ++l) expected.push_back(l);
  }
  EXPECT_EQ(levels, expected);
}

}  // namespace
}  // namespace viewer_test

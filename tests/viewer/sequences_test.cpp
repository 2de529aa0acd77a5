// The opening and the closing, through whole runs of the viewer.
#include <gtest/gtest.h>

#include "tests/viewer/page_changes.h"
#include "tests/viewer/reference_screen.h"
#include "tests/viewer/viewer_run.h"
#include "viewer/content/tables.h"

namespace viewer_test {
namespace {

constexpr uint64_t kIdle = kOpeningMs + 500;

// The palette the opening fades to: the adapter's sixteen standard colours,
// the transition greys and the logo's colours.
std::array<uint8_t, 768> ExpectedBasePalette() {
  const uint8_t standard[16][3] = {{0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},
                                   {42, 0, 0},   {42, 0, 42},  {42, 21, 0},  {42, 42, 42},
                                   {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
                                   {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}};
  const uint8_t greys[8] = {21, 42, 0, 0, 21, 42, 21, 42};
  std::array<uint8_t, 768> palette{};
  for (int i = 0; i < 768; ++i) {
    const int entry = i / 3;
    if (entry < 16) {
      palette[i] = standard[entry][i % 3];
    } else if (entry < 24) {
      palette[i] = greys[entry - 16];
    } else {
      palette[i] = LogoPaletteByte(static_cast<uint16_t>(i));
    }
  }
  return palette;
}

TEST(Opening, FadesTheThreeRangesInTurnToTheBasePalette) {
  ViewerRun run;
  run.Type(kIdle, keys::kEsc).Type(kIdle + 3000, keys::kSpace);
  ASSERT_EQ(run.Run().exit_code, 0);
  const Events& e = run.events();
  const auto palette = ExpectedBasePalette();
  const auto waits = Find(e, Delay(20));
  ASSERT_EQ(waits.size(), 192u);
  const auto turns = Turns(e);
  ASSERT_FALSE(turns.empty());
  EXPECT_EQ(e[turns[0]].t - e[waits[0]].t, kOpeningMs * 1000);

  const int ranges[3][2] = {{24, 199}, {0, 23}, {200, 255}};
  size_t begin = FindFirst(e, Op("seed"));
  for (int step = 0; step < 192; ++step) {
    const int first = ranges[step / 64][0];
    const int last = ranges[step / 64][1];
    const int level = step % 64 + 1;
    const auto writes = DacWrites(e, begin, waits[step]);
    // The very first segment also holds start-up's greys and the black-out.
    const size_t skip = step == 0 ? 8 + 256 : 0;
    ASSERT_EQ(writes.size(), skip + (last - first + 1)) << "step " << step;
    for (int j = first; j <= last; ++j) {
      const DacWrite& w = writes[skip + j - first];
      ASSERT_EQ(w.index, j);
      for (int k = 0; k < 3; ++k) {
        ASSERT_EQ(w.rgb[k], std::min<int>(palette[3 * j + k], level))
            << "entry " << j << " step " << step;
      }
    }
    begin = waits[step];
  }
  // Then the first pulse step of page 1's entry, and the first turn's wait.
  const auto pulse = DacWrites(e, waits.back(), turns[0]);
  ASSERT_EQ(pulse.size(), 2u);
  EXPECT_EQ(pulse[0], (DacWrite{0, 200, {20, 20, 20}}));
  EXPECT_EQ(pulse[1], (DacWrite{0, 201, {40, 40, 40}}));
}

TEST(Opening, ShowsTheLogoUnderTheBackgroundInTheBasePalette) {
  ViewerRun run;
  run.Grab(kOpeningMs + 10).Type(kIdle, keys::kEsc).Type(kIdle + 3000, keys::kSpace);
  ASSERT_EQ(run.Run().exit_code, 0);
  const Frame& frame = run.frame(kOpeningMs + 10);
  EXPECT_TRUE(SameLines(frame.pixels, OpeningPicture(), 0, 479, "opening", frame.dac));
  auto palette = ExpectedBasePalette();
  for (int k = 0; k < 3; ++k) {
    palette[600 + k] = frame.dac[600 + k];  // the pulsing pair
    palette[603 + k] = frame.dac[603 + k];
  }
  EXPECT_EQ(frame.dac, palette);
}

// The credits stand between the two fade-outs: from the end of the first
// one (its sti) to the second one's DAC read.
struct Closing {
  size_t escape, credits_start, credits_end;
  size_t waits;                // 10 ms waits of the credits
  std::vector<int64_t> reads;  // console bytes read after the ESC
};

Closing FindClosing(const Events& e) {
  Closing c{};
  c.escape = FindFirst(e, [](const Event& x) { return x.Is("int21") && x.Get("result") == 27; });
  c.credits_start = Find(e, Op("sti"), c.escape).at(1);  // ReadDac's, then the fade's
  c.credits_end = FindFirst(e, Out(0x3C7), c.credits_start);
  c.waits = Find(e, Delay(10), c.credits_start, c.credits_end).size();
  for (size_t at : Find(e, Op("int21"), c.escape + 1)) c.reads.push_back(e[at].Get("result"));
  return c;
}

TEST(Closing, CreditsStandFifteenSecondsOnACleanScreenWithoutAKey) {
  ViewerRun run;
  run.Grab(kIdle + 5000).Type(kIdle, keys::kEsc);
  ASSERT_EQ(run.Run().exit_code, 0);
  const Closing c = FindClosing(run.events());
  EXPECT_EQ(c.waits, 1500u);
  EXPECT_TRUE(c.reads.empty());
  const Frame& frame = run.frame(kIdle + 5000);
  EXPECT_TRUE(SameLines(frame.pixels, CreditsPicture(), 0, 479, "credits", frame.dac));
  const auto palette = ExpectedBasePalette();
  for (int i = 0; i < 768; ++i) ASSERT_EQ(frame.dac[i], i < 48 ? palette[i] : 0) << i;
}

struct CreditsKeyCase {
  const char* name;
  uint64_t after_escape_ms;
  machine::Keystroke key;
  size_t max_waits;
  int64_t byte_read;
};

// A key typed during the first fade-out waits for the credits and ends them
// at the first test; one typed during them ends them within 10 ms. Only the
// first byte is read: an arrow key leaves its scan code with DOS.
TEST(Closing, AKeyEndsTheCredits) {
  const CreditsKeyCase cases[] = {{"typed during the fade-out", 300, keys::kSpace, 1, ' '},
                                  {"typed during the credits", 7003, keys::kSpace, 700, ' '},
                                  {"arrow during the credits", 9001, keys::kRight, 900, 0}};
  for (const CreditsKeyCase& k : cases) {
    SCOPED_TRACE(k.name);
    ViewerRun run;
    run.Type(kIdle, keys::kEsc).Type(kIdle + k.after_escape_ms, k.key);
    ASSERT_EQ(run.Run().exit_code, 0);
    const Events& e = run.events();
    const Closing c = FindClosing(e);
    EXPECT_LE(c.waits, k.max_waits);
    EXPECT_EQ(c.reads, (std::vector<int64_t>{k.byte_read}));
    const size_t key = FindFirst(e, Op("key"), c.escape);
    ASSERT_LT(key, c.credits_end);
    EXPECT_LE(e[c.credits_end].t - std::max(e[key].t, e[c.credits_start].t), 10000u);
  }
}

}  // namespace
}  // namespace viewer_test

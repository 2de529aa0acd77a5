// Start-up, the refusals and the mode set-up, on the virtual PC.
#include <gtest/gtest.h>

#include "tests/viewer/pc_fixture.h"
#include "tests/viewer/viewer_run.h"
#include "viewer/display/mode_setup.h"
#include "viewer/display/row_table.h"
#include "viewer/display/vbe.h"
#include "viewer/display/window.h"

namespace viewer_test {
namespace {

// Both messages are compared in full with the console event and, for the VBE one, with the start
// of the text screen row.
constexpr char kMemoryMessage[] = "I need 400k of RAM please!";
constexpr char kVbeMessage[] = "Get a SVGA bud!";

// One start-up under a given free memory and VBE presence, with the exit code and message
// expected.
struct MemoryCase {
  uint32_t free_memory;
  bool vbe;
  int exit_code;
  const char* message;  // nullptr: runs
};

class FreeMemory : public ::testing::TestWithParam<MemoryCase> {};

// The cases show the memory check comes first: with 399999 bytes free the memory message appears
// whether or not VBE is present.
TEST_P(FreeMemory, DecidesBeforeVbe) {
  const MemoryCase& c = GetParam();
  machine::Config config;
  config.free_memory = c.free_memory;
  config.vbe = c.vbe;
  ViewerRun run(config);
  // The keys end a run that gets past the checks; in a refused run they are never read.
  run.Type(kOpeningMs + 500, keys::kEsc).Type(kOpeningMs + 2000, keys::kSpace);
  const host::RunResult result = run.Run();
  EXPECT_EQ(result.exit_code, c.exit_code);
  EXPECT_FALSE(result.stopped);
  const auto console = Find(run.events(), Op("console"));
  if (c.message == nullptr) {
    EXPECT_TRUE(console.empty());
    // A run that got through ends back in text mode 03h.
    EXPECT_EQ(run.pc().CurrentMode(), 0x0003);
  } else {
    ASSERT_EQ(console.size(), 1u);
    EXPECT_EQ(run.events()[console[0]].text, c.message);
  }
}

// 400000 bytes is the smallest amount accepted and 399999 the largest refused; with enough memory
// but no VBE the exit code is 2.
INSTANTIATE_TEST_SUITE_P(Cases, FreeMemory,
                         ::testing::Values(MemoryCase{399999, true, 1, kMemoryMessage},
                                           MemoryCase{400000, true, 0, nullptr},
                                           MemoryCase{409599, true, 0, nullptr},
                                           MemoryCase{0, true, 1, kMemoryMessage},
                                           MemoryCase{399999, false, 1, kMemoryMessage},
                                           MemoryCase{400000, false, 2, kVbeMessage}));

struct SvgaCase {
  const char* name;
  machine::Config config;
  bool mode_set;  // the refusal comes after a mode set that failed
};

// Starts from the default configuration, which supports the mode, and applies one change.
machine::Config WithoutSvga(void (*change)(machine::Config&)) {
  machine::Config config;
  change(config);
  return config;
}

// Without VBE, without a 640x480 mode of 8 bits or after a failed mode set:
// the message on the text screen, the rest of it as it was, exit code 2, and
// neither the palette nor memory touched. A failed mode set is followed by
// text mode 03h before the message, so that it can be read.
TEST(Refusal, WithoutSvgaLeavesTheTextScreenAloneButForTheMessage) {
  const SvgaCase cases[] = {
      {"no VBE", WithoutSvga([](machine::Config& c) { c.vbe = false; }), false},
      {"no modes", WithoutSvga([](machine::Config& c) { c.modes.clear(); }), false},
      {"no 640x480x8", WithoutSvga([](machine::Config& c) {
         // Each mode misses by one property: 400 lines, 16 bits or 800x600.
         c.modes = {{0x100, 640, 400, 8}, {0x111, 640, 480, 16}, {0x103, 800, 600, 8}};
       }),
       false},
      {"failing mode set", WithoutSvga([](machine::Config& c) { c.mode_set_fails = true; }), true},
  };
  for (const SvgaCase& c : cases) {
    SCOPED_TRACE(c.name);
    ViewerRun run(c.config);
    std::vector<std::string> before;
    // The text screen and cursor row are captured before the run, so the message row is where the
    // cursor stood at start.
    for (int row = 0; row < 25; ++row) before.push_back(run.pc().TextScreenRow(row));
    const int message_row = run.pc().CursorRow();

    const host::RunResult result = run.Run();
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_FALSE(result.stopped);

    EXPECT_EQ(run.pc().CurrentMode(), 0x0003);
    for (int row = 0; row < 25; ++row) {
      if (row == message_row) {
        // rfind with position 0 only matches at the row's start, so the row must begin with the
        // message; what follows it is not checked.
        EXPECT_EQ(run.pc().TextScreenRow(row).rfind(kVbeMessage, 0), 0u)
            << run.pc().TextScreenRow(row);
      } else {
        EXPECT_EQ(run.pc().TextScreenRow(row), before[row]) << "row " << row;
      }
    }
    const Events& events = run.events();
    const auto console = Find(events, Op("console"));
    ASSERT_EQ(console.size(), 1u);
    EXPECT_EQ(events[console[0]].text, kVbeMessage);
    // Mode sets are VBE function 4F02h calls; without a failing set none may happen at all.
    const auto mode_sets = Find(events, [](const Event& e) { return e.IsInt10(0x4F02); });
    if (c.mode_set) {
      ASSERT_EQ(mode_sets.size(), 1u);
      EXPECT_NE(events[mode_sets[0]].Get("result"), 0x004F);
      // The first int 10h after the failed set must be the switch to text mode 03h, and it must
      // come before the message.
      const size_t text_mode = FindFirst(events, Op("int10"), mode_sets[0] + 1);
      ASSERT_LT(text_mode, console[0]);
      EXPECT_EQ(events[text_mode].Get("ax"), 0x03);
    } else {
      EXPECT_TRUE(mode_sets.empty());
      EXPECT_TRUE(Find(events, [](const Event& e) { return e.IsInt10(0x03); }).empty());
    }
    // Nothing of the display or the DAC, no buffers.
    EXPECT_TRUE(Find(events, [](const Event& e) { return e.Is("out") || e.Is("in"); }).empty());
    // The refusal comes before any buffer is allocated.
    EXPECT_TRUE(Find(events, Op("alloc")).empty());
  }
}

// The keys let the run end with exit code 0 so the whole trace is there.
TEST(Startup, MakesItsCallsInOrder) {
  ViewerRun run;
  run.Type(kOpeningMs + 200, keys::kEsc).Type(kOpeningMs + 1500, keys::kSpace);
  ASSERT_EQ(run.Run().exit_code, 0);
  const Events& e = run.events();

  // Runtime, memory check, VBE query, mode search and set, palette read,
  // buffers, seed, transition greys into the DAC and back.
  size_t i = FindFirst(e, Op("start"));
  // Each call moves i to the next match after the previous one, so the steps must occur in this
  // order. A missing step makes i equal e.size(), which fails the assertion.
  const auto next = [&](auto pred) {
    i = FindFirst(e, pred, i + 1);
    return i;
  };
  ASSERT_LT(next(Op("freemem")), e.size());
  ASSERT_LT(next([](const Event& x) { return x.IsInt10(0x4F00); }), e.size());
  // Mode 101h's information is asked for twice before the set: once by the search and once more
  // before 4F02h.
  ASSERT_LT(next([](const Event& x) { return x.IsInt10(0x4F01) && x.Get("cx") == 0x101; }),
            e.size());
  ASSERT_LT(next([](const Event& x) { return x.IsInt10(0x4F01) && x.Get("cx") == 0x101; }),
            e.size());
  ASSERT_LT(next([](const Event& x) { return x.IsInt10(0x4F02) && x.Get("bx") == 0x101; }),
            e.size());
  // The DAC read is bracketed by cli and sti: one index write of 0 to 3C7h at read_dac+1, then 768
  // reads from 3C9h at read_dac+2 to read_dac+769, so sti sits at read_dac+770.
  const size_t read_dac = next(Op("cli"));
  ASSERT_LT(read_dac, e.size());
  EXPECT_TRUE(e[read_dac + 1].IsOut(0x3C7));
  EXPECT_EQ(e[read_dac + 1].Get("value"), 0);
  for (size_t k = 0; k < 768; ++k) ASSERT_TRUE(e[read_dac + 2 + k].IsIn(0x3C9)) << k;
  EXPECT_TRUE(e[read_dac + 770].Is("sti"));
  i = read_dac + 770;
  // The three allocations must follow the sti directly, in this order and with these sizes.
  for (int bytes : {960, 960, 384}) {
    ASSERT_TRUE(e[++i].Is("alloc"));
    EXPECT_EQ(e[i].Get("bytes"), bytes);
  }
  ASSERT_TRUE(e[++i].Is("seed"));
  // The greys for entries 16 to 23 are taken to fill exactly the 32 events after the seed, four
  // per entry, and i skips past them.
  const auto preset = DacWrites(e, i + 1, i + 1 + 32);
  ASSERT_EQ(preset.size(), 8u);
  const uint8_t greys[] = {21, 42, 0, 0, 21, 42, 21, 42};
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(preset[k],
              (DacWrite{0, static_cast<uint8_t>(16 + k), {greys[k], greys[k], greys[k]}}));
  }
  i += 32;
  // Each grey is then read back by writing its index to 3C7h and reading three components from
  // 3C9h.
  for (int k = 16; k <= 23; ++k) {
    ASSERT_TRUE(e[++i].IsOut(0x3C7));
    EXPECT_EQ(e[i].Get("value"), k);
    for (int c = 0; c < 3; ++c) ASSERT_TRUE(e[++i].IsIn(0x3C9));
  }
  // The opening follows at once with the black-out.
  const auto black = DacWrites(e, i + 1, i + 1 + 1024);
  // 1024 events leave room for four per entry, and all 256 entries must be set to black.
  ASSERT_EQ(black.size(), 256u);
  for (int k = 0; k < 256; ++k)
    EXPECT_EQ(black[k], (DacWrite{0, static_cast<uint8_t>(k), {0, 0, 0}}));
}

// FindMode and SetupMode called directly on a PC with a given mode list.
class ModeSetup : public PcFixture {
 protected:
  // The VBE information is read first, as start-up does, and its events are discarded so
  // ModesAskedFor sees only later queries.
  void Start(machine::Config config) {
    PowerOn(std::move(config));
    viewer::GetVbeInfo(viewer::VbeInfoBlock);
    TakeEvents();
  }
  // The modes whose information was asked for since Start.
  std::vector<int64_t> ModesAskedFor() {
    // Taking the events empties them, so a second call sees only newer queries.
    std::vector<int64_t> modes;
    for (const Event& e : TakeEvents()) {
      if (e.IsInt10(0x4F01)) modes.push_back(e.Get("cx"));
    }
    return modes;
  }
};

struct FindCase {
  const char* name;
  std::vector<machine::VideoMode> modes;
  uint16_t found;
  std::vector<int64_t> asked;
};

TEST_F(ModeSetup, FindModeTakesTheFirstMatchInListOrder) {
  // The search asks for modes in list order and stops at the first 640x480x8 match, as the
  // two-matches case shows with one query. It returns FFFFh when none matches, including on an
  // empty list.
  const std::vector<FindCase> cases = {
      {"empty list", {}, 0xFFFF, {}},
      {"second of three",
       {{0x100, 640, 400, 8}, {0x101, 640, 480, 8}, {0x103, 800, 600, 8}},
       0x101,
       {0x100, 0x101}},
      {"two matches", {{0x110, 640, 480, 8}, {0x101, 640, 480, 8}}, 0x110, {0x110}},
      {"16 bits passed over",
       {{0x111, 640, 480, 16}, {0x112, 640, 480, 24}, {0x101, 640, 480, 8}},
       0x101,
       {0x111, 0x112, 0x101}},
      {"none", {{0x100, 640, 400, 8}, {0x103, 800, 600, 8}}, 0xFFFF, {0x100, 0x103}},
  };
  for (const FindCase& c : cases) {
    SCOPED_TRACE(c.name);
    machine::Config config;
    config.modes = c.modes;
    Start(config);
    EXPECT_EQ(viewer::FindMode(640, 480, 8), c.found);
    EXPECT_EQ(ModesAskedFor(), c.asked);
  }
}

// The shift is log2(64/granularity): a granularity of 16 KB gives 64/16 = 4, which is shift 2.
TEST_F(ModeSetup, GranularityGivesTheShift) {
  const std::pair<uint16_t, uint16_t> cases[] = {{64, 0}, {32, 1}, {16, 2}, {8, 3},
                                                 {4, 4},  {2, 5},  {1, 6}};
  for (const auto& [granularity, shift] : cases) {
    SCOPED_TRACE(granularity);
    machine::Config config;
    config.granularity_kb = granularity;
    Start(config);
    // Non-zero values are set first so that the expected results show SetupMode overwrites both.
    viewer::CurrentBank = 3;
    viewer::GranularityShift = 7;
    EXPECT_EQ(viewer::SetupMode(0x101), 0x004F);
    EXPECT_EQ(viewer::GranularityShift, shift);
    EXPECT_EQ(viewer::CurrentBank, 0);
  }
}

TEST_F(ModeSetup, RefusedModeLeavesShiftZero) {
  machine::Config config;
  config.granularity_kb = 4;
  Start(config);
  viewer::GranularityShift = 5;
  // The refused mode's information is still asked for, and the shift and bank are both zero
  // afterwards.
  EXPECT_NE(viewer::SetupMode(0xFFFF), 0x004F);
  EXPECT_EQ(viewer::GranularityShift, 0);
  EXPECT_EQ(viewer::CurrentBank, 0);
  EXPECT_EQ(ModesAskedFor(), (std::vector<int64_t>{0xFFFF}));
}

TEST(RowTable, HoldsEveryLinesOffset) {
  viewer::BuildRowTable();
  EXPECT_EQ(viewer::RowOffsetTable[0], 0u);
  EXPECT_EQ(viewer::RowOffsetTable[102], 65280u);
  EXPECT_EQ(viewer::RowOffsetTable[479], 306560u);
  for (uint32_t y = 0; y < 480; ++y) ASSERT_EQ(viewer::RowOffsetTable[y], y * 640) << y;
}

}  // namespace
}  // namespace viewer_test

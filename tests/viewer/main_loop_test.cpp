// The main loop and the keyboard, through whole runs of the viewer.
#include <gtest/gtest.h>

#include "tests/viewer/page_changes.h"
#include "tests/viewer/viewer_run.h"
#include "viewer/flow/main_loop.h"

namespace viewer_test {
namespace {

// Half a second after the opening ends, so keys typed then reach the main loop rather than queue
// during the opening.
constexpr uint64_t kIdle = kOpeningMs + 500;

// Reads of DOS function 07h between two event positions.
std::vector<int64_t> KeyBytes(const Events& events, size_t begin, size_t end) {
  std::vector<int64_t> bytes;
  // An extended key comes back as two reads, 0 then its scan code, so Up gives {0, 72}.
  for (size_t i : Find(events, Op("int21"), begin, end)) {
    bytes.push_back(events[i].Get("result"));
  }
  return bytes;
}

// Position of the first DOS read returning 27, ESC; the tests treat events.size() as none found.
size_t EscapeRead(const Events& events) {
  return FindFirst(events, [](const Event& e) { return e.Is("int21") && e.Get("result") == 27; });
}

struct KeyCase {
  const char* name;
  machine::Keystroke key;
  uint8_t page_after;
};

class KeyTable : public ::testing::TestWithParam<KeyCase> {};

// Left reads as 0 then 75, the code of 'K', and Right as 0 then 77, 'M', so capital K and M turn
// pages as the arrows do; from page 1, going back wraps to 12.
TEST_P(KeyTable, OnlyLeftRightAndCapitalKMTurnPages) {
  const KeyCase& c = GetParam();
  ViewerRun run;
  // ESC comes 3 s after the key, time for any page change, and the Space 3 s after that.
  run.Type(kIdle, c.key).Type(kIdle + 3000, keys::kEsc).Type(kIdle + 6000, keys::kSpace);
  const host::RunResult result = run.Run();
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(viewer::CurrentPage, c.page_after);
  // Exactly one change for the page-turning keys, none for the rest.
  EXPECT_EQ(PageChangeStarts(run.events()).size(), c.page_after == 1 ? 0u : 1u);
  // The viewer ran on until ESC, whatever the key.
  EXPECT_GT(run.events()[EscapeRead(run.events())].t, (kIdle + 3000) * 1000);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTable,
    ::testing::Values(KeyCase{"Left", keys::kLeft, 12}, KeyCase{"Right", keys::kRight, 2},
                      KeyCase{"K", keys::kUpperK, 12}, KeyCase{"M", keys::kUpperM, 2},
                      KeyCase{"k", keys::kLowerK, 1}, KeyCase{"m", keys::kLowerM, 1},
                      KeyCase{"Up", keys::kUp, 1}, KeyCase{"Down", keys::kDown, 1},
                      KeyCase{"CtrlC", keys::kCtrlC, 1}, KeyCase{"Space", keys::kSpace, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MainLoop, TakesOneKeystrokePerTurnInTheOrderTyped) {
  ViewerRun run;
  // All four are typed at 1 s, inside the opening, and wait in the buffer.
  for (machine::Keystroke key : {keys::kUp, keys::kCtrlC, keys::kDown, keys::kLowerK}) {
    run.Type(1000, key);
  }
  run.Type(kIdle, keys::kEsc).Type(kIdle + 3000, keys::kSpace);
  ASSERT_EQ(run.Run().exit_code, 0);
  const Events& e = run.events();
  const auto turns = Turns(e);
  ASSERT_GE(turns.size(), 6u);
  // Each turn reads one keystroke: both bytes of an extended key in the same turn, then nothing
  // once the buffer is empty.
  EXPECT_EQ(KeyBytes(e, turns[0], turns[1]), (std::vector<int64_t>{0, 72}));
  EXPECT_EQ(KeyBytes(e, turns[1], turns[2]), (std::vector<int64_t>{3}));
  EXPECT_EQ(KeyBytes(e, turns[2], turns[3]), (std::vector<int64_t>{0, 80}));
  EXPECT_EQ(KeyBytes(e, turns[3], turns[4]), (std::vector<int64_t>{'k'}));
  EXPECT_EQ(KeyBytes(e, turns[4], turns[5]), (std::vector<int64_t>{}));
  // Each idle turn: one pulse step (two DAC writes), the wait, one poll.
  EXPECT_EQ(DacWrites(e, turns[4], turns[5]).size(), 2u);
  EXPECT_TRUE(PageChangeStarts(e).empty());
}

TEST(MainLoop, EscapeEndsTheTurnThatReadsIt) {
  ViewerRun run;
  run.Type(kIdle, keys::kEsc).Type(kIdle + 3000, keys::kSpace);
  ASSERT_EQ(run.Run().exit_code, 0);
  const Events& e = run.events();
  const size_t escape = EscapeRead(e);
  ASSERT_LT(escape, e.size());
  // No 45 ms wait follows the ESC read: the loop leaves without finishing its turn.
  EXPECT_TRUE(Find(e, Delay(45), escape).empty());
  // The closing's fade-out reads the DAC next.
  EXPECT_TRUE(e[escape + 1].Is("cli"));
  // 0x3C7 is the DAC's read index port.
  EXPECT_TRUE(e[escape + 2].IsOut(0x3C7));
  // Text mode and exit come last.
  const size_t text_mode =
      FindFirst(e, [](const Event& x) { return x.Is("int10") && x.Get("ax") == 3; });
  ASSERT_LT(text_mode, e.size());
  EXPECT_TRUE(e[text_mode + 1].Is("exit"));
  EXPECT_EQ(run.pc().CurrentMode(), 0x0003);
}

TEST(MainLoop, EscapeDuringTheOpeningEndsAfterOneTurn) {
  ViewerRun run;
  // ESC is typed during the opening, so the loop runs one turn before it reads it.
  run.Type(1000, keys::kEsc).Type(kIdle + 3000, keys::kSpace);
  ASSERT_EQ(run.Run().exit_code, 0);
  const Events& e = run.events();
  const auto turns = Turns(e);
  ASSERT_EQ(turns.size(), 1u);
  EXPECT_EQ(e[turns[0]].t - e[FindFirst(e, Delay(20))].t, kOpeningMs * 1000);
  // The turn's single pulse step.
  const auto pulse = DacWrites(e, turns[0] - 8, turns[0]);
  ASSERT_EQ(pulse.size(), 2u);
  EXPECT_EQ(pulse[0], (DacWrite{0, 200, {20, 20, 20}}));
  EXPECT_EQ(pulse[1], (DacWrite{0, 201, {40, 40, 40}}));
  EXPECT_LT(turns[0], EscapeRead(e));
}

TEST(MainLoop, KeysTypedDuringTheOpeningWaitAndTheFirstTurnActsOnNone) {
  ViewerRun run;
  run.Type(500, keys::kRight).Type(1000, keys::kRight);
  run.Type(kIdle + 6000, keys::kEsc).Type(kIdle + 9000, keys::kSpace);
  ASSERT_EQ(run.Run().exit_code, 0);
  const Events& e = run.events();
  const auto turns = Turns(e);
  const auto changes = PageChangeStarts(e);
  ASSERT_EQ(changes.size(), 2u);
  ASSERT_GE(turns.size(), 3u);
  // Turn 1 only reads the first Right; turn 2 acts on it and reads the second.
  EXPECT_GT(changes[0], turns[1]);
  EXPECT_LT(changes[0], turns[2]);
  EXPECT_GT(changes[1], turns[2]);
  // The first turn's read is the first Right, 0 then 77, acted on only in the next turn; the two
  // changes from page 1 end on page 3.
  EXPECT_EQ(KeyBytes(e, turns[0], turns[1]), (std::vector<int64_t>{0, 77}));
  EXPECT_EQ(viewer::CurrentPage, 3);
}

TEST(MainLoop, RightsTypedDuringAChangeEachGetAFullChangeBeforeEscape) {
  ViewerRun run;
  run.Type(kIdle, keys::kRight);
  // Three more Rights at 600 ms, during the change the first one starts, then ESC at 700 ms behind
  // them in the buffer.
  for (int k = 0; k < 3; ++k) run.Type(kIdle + 600, keys::kRight);
  run.Type(kIdle + 700, keys::kEsc).Type(kIdle + 15000, keys::kSpace);
  ASSERT_EQ(run.Run().exit_code, 0);
  const Events& e = run.events();
  const auto changes = PageChangeStarts(e);
  ASSERT_EQ(changes.size(), 4u);
  // Four changes from page 1 end on page 5.
  EXPECT_EQ(viewer::CurrentPage, 5);
  // One turn between successive changes, and the ESC read after the last.
  const auto turns = Turns(e);
  for (size_t k = 1; k < changes.size(); ++k) {
    EXPECT_EQ(Find(e, Delay(45), changes[k - 1], changes[k]).size(), 1u);
  }
  EXPECT_GT(EscapeRead(e), changes[3]);
  // All 22 cross-fade steps and a complete wipe in each change.
  EXPECT_EQ(Find(e, Delay(50)).size(), 4u * 22);
}

TEST(MainLoop, TwelveTurnsEitherWayComeBackToTheStartPage) {
  for (machine::Keystroke key : {keys::kRight, keys::kLeft}) {
    ViewerRun run;
    // Twelve changes in one direction pass through every page and land back on 1.
    for (int k = 0; k < 12; ++k) run.Type(kIdle, key);
    run.Type(kIdle, keys::kEsc).Type(kIdle + 40000, keys::kSpace);
    ASSERT_EQ(run.Run(120000).exit_code, 0);
    EXPECT_EQ(PageChangeStarts(run.events()).size(), 12u);
    EXPECT_EQ(viewer::CurrentPage, 1);
  }
}

}  // namespace
}  // namespace viewer_test

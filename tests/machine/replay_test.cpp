// A replay: the ReplayClock runs virtual time at no real cost until handed
// over, then counts on in real time; the PC tells when the program waits for
// the user with nothing left to replay; the real viewer replayed to that
// point shows what a run on the virtual clock shows at rest after the same
// keys.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "host/run/run_viewer.h"
#include "machine/replay_clock.h"
#include "tests/support/virtual_pc.h"

namespace machine {
namespace {

constexpr Keystroke kRight{0x4D, 0xE0};
constexpr Keystroke kEsc{0x01, 27};

struct ScheduledKey {
  uint64_t time_us;
  Keystroke key;
};

std::vector<uint8_t> Screen(const Pc& pc) {
  const FrameView frame = pc.Frame();
  return {frame.pixels, frame.pixels + frame.width * frame.height};
}

// Hands the clock over at the first idle poll, keeps the screen of that
// moment and switches the PC off.
class HandOverAtRest final : public Observer {
 public:
  HandOverAtRest(ReplayClock& clock, Pc& pc) : clock_(clock), pc_(pc) {}
  void OnKeyboardIdle(uint64_t time_us) override {
    if (!clock_.replaying()) return;
    clock_.HandOver();
    rest_us = time_us;
    screen = Screen(pc_);
    pc_.PowerOff();
  }
  uint64_t rest_us = 0;
  std::vector<uint8_t> screen;

 private:
  ReplayClock& clock_;
  Pc& pc_;
};

TEST(ReplayClock, RunsVirtualTimeFreeThenCountsOnInRealTime) {
  ReplayClock clock;
  const auto start = std::chrono::steady_clock::now();
  clock.WaitUntilUs(3'600'000'000);  // an hour of replay
  EXPECT_EQ(clock.NowUs(), 3'600'000'000u);
  clock.WaitUntilUs(1'000);  // never backwards
  EXPECT_EQ(clock.NowUs(), 3'600'000'000u);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::minutes(1));

  clock.HandOver();
  EXPECT_FALSE(clock.replaying());
  const uint64_t handed_over = clock.NowUs();
  EXPECT_GE(handed_over, 3'600'000'000u);
  clock.WaitUntilUs(handed_over + 20'000);
  EXPECT_GE(clock.NowUs(), handed_over + 20'000);
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, std::chrono::milliseconds(20));
}

TEST(KeyboardIdle, OnlyWhenNothingWaitsAndNothingIsToCome) {
  struct Recorder final : Observer {
    void OnKeyboardIdle(uint64_t time_us) override { times.push_back(time_us); }
    std::vector<uint64_t> times;
  } recorder;
  testsupport::VirtualPc m;
  m.pc.AddObserver(&recorder);
  m.pc.ScheduleKey(1'000, kRight);
  m.pc.ReadFarWord(0x40, 0x1A);  // a key is still to come
  m.pc.DelayMs(2);
  m.pc.ReadFarWord(0x40, 0x1A);  // it waits in the buffer
  m.pc.ReadFarWord(0x40, 0x1C);  // not the head: no poll
  EXPECT_TRUE(recorder.times.empty());
  m.pc.DosDirectInput();
  m.pc.DosDirectInput();
  m.pc.ReadFarWord(0x40, 0x1C);
  EXPECT_TRUE(recorder.times.empty());
  m.pc.ReadFarWord(0x40, 0x1A);
  EXPECT_EQ(recorder.times, std::vector<uint64_t>{2'000});
}

TEST(Replay, TheViewerComesToRestWhereTheKeysLead) {
  struct Case {
    const char* name;
    std::vector<ScheduledKey> keys;
    uint64_t at_rest_us;  // a time the virtual run is surely at rest
  };
  const std::vector<Case> cases = {
      {"the opening", {}, 6'000'000},
      {"a key typed during the opening, then one at rest",
       {{1'000'000, kRight}, {7'000'000, kRight}},
       12'000'000},
      {"Esc in the middle of a page change", {{5'000'000, kRight}, {5'100'000, kEsc}}, 9'000'000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::VirtualPc reference;
    for (const ScheduledKey& key : c.keys) reference.pc.ScheduleKey(key.time_us, key.key);
    reference.pc.SetStopTimeUs(c.at_rest_us);
    ASSERT_TRUE(host::RunViewer(reference.pc).stopped);

    ReplayClock clock;
    Pc pc(Config{}, clock);
    for (const ScheduledKey& key : c.keys) pc.ScheduleKey(key.time_us, key.key);
    HandOverAtRest rest(clock, pc);
    pc.AddObserver(&rest);
    ASSERT_TRUE(host::RunViewer(pc).stopped);
    ASSERT_FALSE(rest.screen.empty());
    EXPECT_GT(rest.rest_us, c.keys.empty() ? 3'840'000 : c.keys.back().time_us);
    EXPECT_LT(rest.rest_us, c.at_rest_us);
    EXPECT_TRUE(rest.screen == Screen(reference.pc));
  }
}

}  // namespace
}  // namespace machine

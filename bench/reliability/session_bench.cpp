// What the viewer costs on the virtual PC, in real time:
//   - a whole session on the virtual clock (the opening, 24 page changes, Esc,
//     the closing with its credits cut short by a key), and how many times
//     faster than the virtual time it represents;
//   - one page change, from the turn that acts on its key to the next turn;
//     its waits cost nothing on the virtual clock;
//   - PutPixel over the whole screen, and the closing's full-screen clear (a
//     filled run per line), against a plain loop storing the same 307,200
//     bytes into host memory.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "host/keys/keys.h"
#include "host/run/run_viewer.h"
#include "machine/binding.h"
#include "machine/clock.h"
#include "platform/platform.h"
#include "tests/reliability/watched_waits.h"
#include "tests/support/virtual_pc.h"
#include "tests/viewer/viewer_mode.h"
#include "viewer/display/pixels.h"
#include "viewer/display/row_table.h"

namespace {

constexpr int kPageChanges = 24;
constexpr uint16_t kTurnDelayMs = 45;
constexpr uint64_t kCreditsKeyAfterUs = 3000000;  // the credits show for about 2 s

using Clock = std::chrono::steady_clock;

// Types the next key at every turn of the main loop, so that the page changes
// follow each other without idle turns: 12 times Right, 12 times Left, then
// after one idle turn Esc, and a key to end the credits. Notes the real time
// of every turn.
class SessionDriver : public reliability::WaitWatcher {
 public:
  explicit SessionDriver(machine::Pc& pc) : pc_(pc) {}

  void BeforeDelay(uint16_t ms) override {
    if (ms != kTurnDelayMs) return;
    turn_starts_.push_back(Clock::now());
    const int turn = static_cast<int>(turn_starts_.size());
    if (turn <= kPageChanges) {
      pc_.ScheduleKey(pc_.NowUs(), *host::KeyByName(turn <= kPageChanges / 2 ? "Right" : "Left"));
    } else if (turn == kPageChanges + 2) {
      pc_.ScheduleKey(pc_.NowUs(), *host::KeyByName("Esc"));
      pc_.ScheduleKey(pc_.NowUs() + kCreditsKeyAfterUs, *host::KeyByName("Space"));
    }
  }
  void BeforePortIn(uint16_t) override {}

  // Turn t + 1 acts on the key typed in turn t: turns 2 to 25 change pages.
  Clock::duration PageChangeTime() const {
    return turn_starts_.at(kPageChanges + 1) - turn_starts_.at(1);
  }

 private:
  machine::Pc& pc_;
  std::vector<Clock::time_point> turn_starts_;
};

struct Session {
  host::RunResult result;
  Clock::duration page_changes;
};

Session RunSession() {
  machine::VirtualClock clock;
  machine::Pc pc(machine::Config{}, clock);
  SessionDriver driver(pc);
  reliability::WatchWaits watch(driver);
  const host::RunResult result = host::RunViewer(pc);
  return {result, driver.PageChangeTime()};
}

void WholeSession(benchmark::State& state) {
  double virtual_seconds = 0;
  for (auto _ : state) {
    const Session session = RunSession();
    if (session.result.exit_code != 0) state.SkipWithError("the viewer did not exit with 0");
    virtual_seconds += static_cast<double>(session.result.end_us) / 1e6;
  }
  state.counters["virtual_s"] =
      benchmark::Counter(virtual_seconds, benchmark::Counter::kAvgIterations);
  // Virtual seconds per real second: how much faster than real time.
  state.counters["speedup"] = benchmark::Counter(virtual_seconds, benchmark::Counter::kIsRate);
}
BENCHMARK(WholeSession)->Unit(benchmark::kMillisecond)->UseRealTime();

void PageChange(benchmark::State& state) {
  for (auto _ : state) {
    const Session session = RunSession();
    state.SetIterationTime(std::chrono::duration<double>(session.page_changes).count() /
                           kPageChanges);
  }
}
BENCHMARK(PageChange)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(10);

constexpr uint16_t kWidth = viewer::kScreenWidth;
constexpr uint16_t kHeight = viewer::kScreenHeight;
constexpr int64_t kScreenBytes = int64_t{kWidth} * kHeight;

// A PC in the viewer's mode, set up by the viewer's own calls.
struct ModeSet {
  testsupport::VirtualPc m;
  machine::PlatformBinding binding{m.pc};
  ModeSet() {
    platform::StartRuntime();
    viewer_test::SetViewerMode();
  }
};

void PutPixelPattern(benchmark::State& state) {
  ModeSet mode;
  for (auto _ : state) {
    for (uint16_t y = 0; y < kHeight; ++y)
      for (uint16_t x = 0; x < kWidth; ++x) viewer::PutPixel(x, y, static_cast<uint8_t>(x ^ y));
  }
  state.SetBytesProcessed(state.iterations() * kScreenBytes);
}
BENCHMARK(PutPixelPattern)->Unit(benchmark::kMillisecond);

// As the closing clears the screen: row by row, each row one filled run.
void FullScreenClear(benchmark::State& state) {
  ModeSet mode;
  for (auto _ : state) {
    for (uint16_t y = 0; y < kHeight; ++y) viewer::FillRun(0, y, 0, kWidth);
  }
  state.SetBytesProcessed(state.iterations() * kScreenBytes);
}
BENCHMARK(FullScreenClear)->Unit(benchmark::kMillisecond);

void PlainByteStores(benchmark::State& state) {
  std::vector<uint8_t> screen(kScreenBytes);
  for (auto _ : state) {
    uint8_t* pixel = screen.data();
    for (uint16_t y = 0; y < kHeight; ++y)
      for (uint16_t x = 0; x < kWidth; ++x) *pixel++ = static_cast<uint8_t>(x ^ y);
    benchmark::DoNotOptimize(screen.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kScreenBytes);
}
BENCHMARK(PlainByteStores)->Unit(benchmark::kMicrosecond);

}  // namespace

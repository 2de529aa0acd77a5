// RunViewer: the viewer's exit code, a run stopped by the PC, the exit in the
// trace, and the binding released for the next run.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "host/run/run_viewer.h"
#include "tests/support/virtual_pc.h"

namespace host {
namespace {

using testsupport::VirtualPc;

// Returns the line before the final newline. For "x\nyz\n", end is 4 and start is 1, giving "yz".
// With a single line "a\n", start is npos and the unsigned length end - npos - 1 wraps to end,
// giving "a".
std::string LastLine(const std::string& text) {
  const size_t end = text.find_last_of('\n');
  const size_t start = text.find_last_of('\n', end - 1);
  return text.substr(start == std::string::npos ? 0 : start + 1, end - start - 1);
}

TEST(RunViewer, ARefusalEndsTheRunWithItsExitCode) {
  struct Case {
    uint32_t free_memory;
    bool vbe;
    int exit_code;
    const char* message;
  };
  // Free memory is checked before VBE: 399999 is refused with code 1 whether VBE is present or
  // not, and 400000 without VBE gets code 2.
  for (const Case c : {Case{399999, true, 1, "I need 400k of RAM please!"},
                       Case{399999, false, 1, "I need 400k of RAM please!"},
                       Case{400000, false, 2, "Get a SVGA bud!"}}) {
    SCOPED_TRACE(c.message);
    machine::Config config;
    config.free_memory = c.free_memory;
    config.vbe = c.vbe;
    VirtualPc m(config);
    std::ostringstream trace;
    m.pc.SetTrace(&trace);
    const RunResult result = RunViewer(m.pc);
    EXPECT_EQ(result.exit_code, c.exit_code);
    EXPECT_FALSE(result.stopped);
    EXPECT_EQ(m.pc.TextScreenRow(0).substr(0, std::string(c.message).size()), c.message);
    EXPECT_EQ(m.pc.CurrentMode(), 0x0003);
    // The exit record is the trace's last line and carries the same time as result.end_us.
    EXPECT_EQ(LastLine(trace.str()),
              "{\"t\":" + std::to_string(result.end_us) +
                  ",\"op\":\"exit\",\"code\":" + std::to_string(c.exit_code) + "}");
  }
}

TEST(RunViewer, TheStopTimeEndsARunningViewerAndReleasesThePc) {
  VirtualPc m;
  m.pc.SetStopTimeUs(2'000'000);
  std::ostringstream trace;
  m.pc.SetTrace(&trace);
  const RunResult result = RunViewer(m.pc);
  EXPECT_TRUE(result.stopped);
  EXPECT_EQ(result.exit_code, kExitStopped);
  EXPECT_EQ(result.end_us, 2'000'000u);
  EXPECT_EQ(m.pc.CurrentMode(), 0x0101);
  // A stopped run still traces an exit, here with code 3, matching the kExitStopped the run
  // reported.
  EXPECT_EQ(LastLine(trace.str()), "{\"t\":2000000,\"op\":\"exit\",\"code\":3}");

  VirtualPc next;  // a second run binds its own PC
  // The key at one second ends the viewer with code 0, well before the 60-second stop time.
  next.pc.ScheduleKey(1'000'000, {0x01, 27});
  next.pc.SetStopTimeUs(60'000'000);
  const RunResult ended = RunViewer(next.pc);
  EXPECT_FALSE(ended.stopped);
  EXPECT_EQ(ended.exit_code, 0);
  EXPECT_EQ(next.pc.CurrentMode(), 0x0003);
}

}  // namespace
}  // namespace host

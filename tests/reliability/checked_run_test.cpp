// Checked runs of the viewer: the seed inputs of the key-stream fuzzer hold
// every check, a few streams give the page changes they imply, and each kind
// of fault slipped into a run is caught.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "host/keys/keys.h"
#include "tests/reliability/key_stream.h"

namespace reliability {
namespace {

// Every name passed here must be in the host key table, because the optional is dereferenced
// without a check.
machine::Keystroke Key(const char* name) {
  return *host::KeyByName(name);
}

// Each corpus file is decoded and run on its own; counting the files keeps an empty corpus from
// passing with no run at all.
TEST(CheckedRun, SeedInputsOfTheKeyFuzzerHoldEveryCheck) {
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(KEYS_CORPUS_DIR)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    const CheckedRun run = RunKeyStream(DecodeKeyStream(bytes.data(), bytes.size()));
    EXPECT_EQ(run.failure, "") << entry.path().filename();
    ++seeds;
  }
  EXPECT_GT(seeds, 0);
}

// Twenty Rights at 1 s: the 15-slot BIOS buffer keeps 15 and drops 5, and 15 forward steps from
// page 1 wrap past 12 to page 4 (1 + 15 = 16, 16 - 12 = 4).
TEST(CheckedRun, ABurstDuringTheOpeningFillsTheBufferAndTheRestIsDropped) {
  KeyStream stream;
  for (int i = 0; i < 20; ++i) stream.keys.push_back({1000000, Key("Right")});
  const CheckedRun run = RunKeyStream(stream);
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.page_changes, 15);
  EXPECT_EQ(run.dropped, 5);
  EXPECT_EQ(run.page, 4);
}

// Left at 5 s moves page 1 to 12; Esc is read next and the closing begins, so the later keys stay
// waiting and cause no page change.
TEST(CheckedRun, EscapeInTheMiddleEndsTheRunWithKeysStillWaiting) {
  KeyStream stream;
  stream.keys = {{5000000, Key("Left")},
                 {5000000, Key("Esc")},
                 {5000000, Key("Left")},
                 {5100000, Key("Ctrl-Break")},
                 {9000000, Key("Ctrl-C")}};
  const CheckedRun run = RunKeyStream(stream);
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.page_changes, 1);
  EXPECT_EQ(run.page, 12);
}

// Each fault pairs a tamper with a piece of the failure text it must cause.
struct Fault {
  const char* name;
  std::function<void(machine::Pc&)> tamper;
  const char* caught;  // a part of the failure
};

TEST(CheckedRun, CatchesEachKindOfFault) {
  const Fault faults[] = {
      {"a pixel beside the logo",
       [](machine::Pc& pc) {
         // The window position is saved and restored, so only the one pixel differs and the
         // viewer's later writes still land where it expects.
         const uint16_t position = pc.WindowPosition();
         pc.VbeSetWindowA(0);
         // Offset 640 * 30 + 5 is pixel (5, 30); row 30 lies in none of the title or body bands.
         pc.WindowWrite(640 * 30 + 5, 9);
         pc.VbeSetWindowA(position);
       },
       "(5, 30) in the area outside the titles and the body"},
      {"a text colour",
       [](machine::Pc& pc) {
         // Index 4 is written to the DAC write port, then three 63s to the data port; entry 4 is
         // neither a transition colour nor a page pair, so it is checked against the palette of
         // the first turn.
         pc.PortOut(0x3C8, 4);
         for (int i = 0; i < 3; ++i) pc.PortOut(0x3C9, 63);
       },
       "palette entry 4 is (63, 63, 63)"},
      {"keys past the model",
       [](machine::Pc& pc) {
         // These keys are typed on the PC only, not through SessionChecker::Type, so the BIOS
         // count no longer matches the model's.
         pc.TypeKey(Key("Up"));
         pc.TypeKey(Key("Up"));
       },
       "the BIOS buffer holds 1 keystrokes; the typed keys leave 0"},
      {"an allocation", [](machine::Pc& pc) { pc.Allocate(16); }, "allocations"},
  };
  KeyStream stream;
  // Esc is typed only after the last key's time of 4 s, so the main loop passes turn 3 before any
  // closing.
  stream.keys = {{4000000, Key("Right")}};
  for (const Fault& fault : faults) {
    const CheckedRun run = RunKeyStream(stream, [&](machine::Pc& pc, int turn) {
      // The hook runs after turn 3's checks, so the fault shows up at the next check.
      if (turn == 3) fault.tamper(pc);
    });
    // Fail puts the time, turn and page in front of each message, so only a part of it is matched.
    EXPECT_NE(run.failure.find(fault.caught), std::string::npos)
        << fault.name << ": " << run.failure;
  }
}

}  // namespace
}  // namespace reliability

// Whole sessions of the viewer held against recordings: for each session, a
// hash of its trace (every BIOS call, port access, delay, random draw and key,
// with its time) and a hash of what the display showed at every retrace. Any
// change to how the viewer draws must leave both as they are: the same
// window moves, DAC writes and random draws in the same order at the same
// times, and the same picture and palette at every frame.
//
// When a session differs, its full record (the trace, and one line per
// retrace with the frame's hashes) is written into the test's temporary
// folder; INFOVIEW_SESSION_DUMP=DIR writes every session's record into DIR, so
// that a run of an earlier build gives the records to diff against.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "host/run/run_viewer.h"
#include "machine/clock.h"
#include "machine/pc.h"
#include "tests/viewer/viewer_run.h"

namespace viewer_test {
namespace {

uint64_t Fnv1a(std::string_view bytes, uint64_t hash = 0xCBF29CE484222325u) {
  for (const char c : bytes) {
    hash ^= static_cast<uint8_t>(c);
    hash *= 0x100000001B3u;
  }
  return hash;
}

std::string Hex(uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

// One line per retrace: its time, the picture's hash (taken again only when
// display memory was written since) and the palette's.
class FrameLog : public machine::Observer {
 public:
  void OnRetrace(uint64_t time_us, const machine::FrameView& frame) override {
    if (!have_pixels_ || frame.pixels_version != pixels_version_) {
      const std::string_view pixels(reinterpret_cast<const char*>(frame.pixels),
                                    size_t{frame.width} * frame.height);
      pixels_hash_ = Fnv1a(pixels);
      pixels_version_ = frame.pixels_version;
      have_pixels_ = true;
    }
    const std::string_view dac(reinterpret_cast<const char*>(frame.dac), 768);
    log_ << time_us << ' ' << (frame.graphics ? 'g' : 't') << ' ' << Hex(pixels_hash_) << ' '
         << Hex(Fnv1a(dac)) << '\n';
  }
  std::string str() const { return log_.str(); }

 private:
  std::ostringstream log_;
  bool have_pixels_ = false;
  uint64_t pixels_version_ = 0;
  uint64_t pixels_hash_ = 0;
};

struct Key {
  uint64_t ms;
  machine::Keystroke key;
};

struct Session {
  const char* name;
  uint16_t granularity_kb;
  uint32_t seed_ticks;
  std::vector<Key> keys;
  const char* trace_hash;
  const char* frames_hash;
};

struct Record {
  std::string trace;
  std::string frames;
  int exit_code;
};

Record RecordSession(const Session& session) {
  machine::VirtualClock clock;
  machine::Pc pc({.granularity_kb = session.granularity_kb, .seed_ticks = session.seed_ticks},
                 clock);
  FrameLog frames;
  pc.AddObserver(&frames);
  for (const Key& key : session.keys) pc.ScheduleKey(key.ms * 1000, key.key);
  std::ostringstream trace;
  pc.SetTrace(&trace);
  pc.SetStopTimeUs(60'000'000);
  const host::RunResult result = host::RunViewer(pc);
  pc.SetTrace(nullptr);
  return {trace.str(), frames.str(), result.exit_code};
}

void WriteRecord(const std::filesystem::path& folder, const Session& session,
                 const Record& record) {
  std::filesystem::create_directories(folder);
  std::ofstream(folder / (std::string(session.name) + ".trace")) << record.trace;
  std::ofstream(folder / (std::string(session.name) + ".frames")) << record.frames;
}

using namespace keys;

// Page changes both ways and across the ends of the page list, keys typed
// while a change runs (they wait in the BIOS buffer), Esc in the middle of a
// change, the credits ended by a key or by their own time, every window
// granularity, and seeds from midnight to the end of the day.
const Session kSessions[] = {
    {"g64-forward-back",
     64,
     0,
     {{4000, kRight}, {7000, kRight}, {10000, kLeft}, {13000, kEsc}, {17000, kSpace}},
     "e03a1473aede3571",
     "ed192e1b6f3f0dc2"},
    {"g32-back-over-first",
     32,
     12345,
     {{4000, kLeft}, {7000, kLeft}, {10000, kRight}, {13000, kEsc}},
     "462f8611850ba00a",
     "b245497a535c2327"},
    {"g16-keys-queued",
     16,
     1573039,
     {{4000, kRight},
      {4100, kRight},
      {4200, kUpperM},
      {4300, kLeft},
      {14000, kEsc},
      {18000, kLowerK}},
     "590d9f1ab3059cce",
     "bfa69cf0c7984f02"},
    {"g8-esc-during-change",
     8,
     777,
     {{4000, kUpperK}, {5000, kEsc}, {9000, kSpace}},
     "7b690664d2372802",
     "ebb581d6ef3ae1d9"},
    {"g4-round-trip",
     4,
     65536,
     {{3900, kLeft},
      {6500, kRight},
      {9000, kRight},
      {11500, kLeft},
      {14000, kEsc},
      {18000, kSpace}},
     "3c996306a82655bd",
     "efc90af68d61da31"},
    {"g2-key-during-opening",
     2,
     99999,
     {{1000, kRight}, {8000, kEsc}, {12000, kSpace}},
     "c04267fa8a367220",
     "99af8803cd2d8978"},
    {"g1-forward-run",
     1,
     1000000,
     {{4000, kRight}, {6500, kRight}, {9000, kRight}, {11500, kEsc}, {15000, kSpace}},
     "1eb31bae4d96f148",
     "6240d066d58b8efe"},
};

// Names the session in gtest's messages instead of dumping its bytes.
void PrintTo(const Session& session, std::ostream* out) {
  *out << session.name;
}

class RecordedSessionTest : public testing::TestWithParam<Session> {};

TEST_P(RecordedSessionTest, TraceAndFramesMatchTheRecording) {
  const Session& session = GetParam();
  const Record record = RecordSession(session);
  ASSERT_EQ(record.exit_code, 0) << "the session did not end with Esc";

  const char* dump = std::getenv("INFOVIEW_SESSION_DUMP");
  if (dump != nullptr && *dump != '\0') WriteRecord(dump, session, record);

  const std::string trace_hash = Hex(Fnv1a(record.trace));
  const std::string frames_hash = Hex(Fnv1a(record.frames));
  if (trace_hash != session.trace_hash || frames_hash != session.frames_hash) {
    std::string pattern = testing::TempDir() + "infoview-sessions-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    WriteRecord(folder, session, record);
    ADD_FAILURE() << session.name << ": trace " << trace_hash << " (recorded " << session.trace_hash
                  << "), frames " << frames_hash << " (recorded " << session.frames_hash
                  << "). Its record is in " << folder.string()
                  << "; diff it against the one an earlier build writes with "
                     "INFOVIEW_SESSION_DUMP=DIR.";
  }
}

INSTANTIATE_TEST_SUITE_P(Sessions, RecordedSessionTest, testing::ValuesIn(kSessions),
                         [](const testing::TestParamInfo<Session>& info) {
                           std::string name = info.param.name;
                           for (char& c : name) {
                             if (c == '-') c = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace viewer_test

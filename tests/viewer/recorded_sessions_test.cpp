// Whole sessions of the viewer held against recordings: for each session, a
// hash of its trace (every BIOS call, port access, delay, random draw and key,
// with its time), a hash of what the display showed at every retrace, and a
// hash of the screen (picture and palette) shown just before each key. Any
// change to how the viewer draws must leave them as they are: the same window
// moves, DAC writes and random draws in the same order at the same times, and
// the same picture and palette at every frame.
//
// The sessions run on the built-in content (viewer/content: the font, the
// pages, the background, the credits and the logo with its palette), so the
// hashes pin it too: an edit of the content moves them by design. A session
// that differs names the screens that moved (the one before each key is a
// page, the opening or the credits), leaves their pictures and its full
// record (the trace, and one line per retrace with the frame's hashes) in the
// test's temporary folder, and prints its new hashes to take when the change
// is meant. INFOVIEW_SESSION_DUMP=DIR writes every session's record and
// screens into DIR, so that a run of an earlier build gives the ones to
// compare with.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/run/run_viewer.h"
#include "machine/clock.h"
#include "machine/pc.h"
#include "tests/viewer/reference_screen.h"
#include "tests/viewer/viewer_run.h"
#include "viewer/flow/main_loop.h"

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

struct Key {
  uint64_t ms;
  machine::Keystroke key;
  const char* screen;  // the hash of the screen shown just before it
};

// The keys the sessions type: their names in this file and in messages.
struct KeyNames {
  machine::Keystroke key;
  const char* constant;
  const char* word;
};
using namespace keys;
const KeyNames kKeyNames[] = {
    {kLeft, "kLeft", "Left"},    {kRight, "kRight", "Right"}, {kEsc, "kEsc", "Esc"},
    {kSpace, "kSpace", "Space"}, {kUpperK, "kUpperK", "K"},   {kUpperM, "kUpperM", "M"},
    {kLowerK, "kLowerK", "k"},   {kLowerM, "kLowerM", "m"},
};

const KeyNames& NamesOf(machine::Keystroke key) {
  for (const KeyNames& names : kKeyNames)
    if (names.key.scan == key.scan && names.key.ascii == key.ascii) return names;
  throw std::invalid_argument("a key without a name in kKeyNames");
}

struct Session {
  const char* name;
  uint16_t granularity_kb;
  uint32_t seed_ticks;
  std::vector<Key> keys;
  const char* trace_hash;
  const char* frames_hash;
};

// The screen at the last retrace before a key: the picture, its hash and the
// page the viewer was on.
struct Screen {
  Frame frame;
  std::string hash;
  int page = 0;
};

// One line per retrace: its time, the picture's hash (taken again only when
// display memory was written since) and the palette's; and the screen shown
// just before each of the given times.
class FrameLog : public machine::Observer {
 public:
  explicit FrameLog(std::vector<uint64_t> screen_times_us)
      : screen_times_us_(std::move(screen_times_us)) {}

  void OnRetrace(uint64_t time_us, const machine::FrameView& frame) override {
    while (have_pixels_ && screens_.size() < screen_times_us_.size() &&
           time_us >= screen_times_us_[screens_.size()])
      screens_.push_back(last_);
    const std::string_view dac(reinterpret_cast<const char*>(frame.dac), 768);
    if (!have_pixels_ || frame.pixels_version != pixels_version_) {
      const std::string_view pixels(reinterpret_cast<const char*>(frame.pixels),
                                    size_t{frame.width} * frame.height);
      pixels_hash_ = Fnv1a(pixels);
      pixels_version_ = frame.pixels_version;
      have_pixels_ = true;
      last_.frame.pixels.assign(pixels.begin(), pixels.end());
    }
    log_ << time_us << ' ' << (frame.graphics ? 'g' : 't') << ' ' << Hex(pixels_hash_) << ' '
         << Hex(Fnv1a(dac)) << '\n';
    last_.frame.t_us = time_us;
    std::copy(dac.begin(), dac.end(), last_.frame.dac.begin());
    last_.hash = Hex(Fnv1a(dac, pixels_hash_));
    last_.page = viewer::CurrentPage;
  }
  std::string str() const { return log_.str(); }
  const std::vector<Screen>& screens() const { return screens_; }

 private:
  std::ostringstream log_;
  bool have_pixels_ = false;
  uint64_t pixels_version_ = 0;
  uint64_t pixels_hash_ = 0;
  std::vector<uint64_t> screen_times_us_;
  Screen last_;
  std::vector<Screen> screens_;
};

struct Record {
  std::string trace;
  std::string frames;
  std::vector<Screen> screens;  // one per key, while the run reached it
  int exit_code;
};

Record RecordSession(const Session& session) {
  machine::VirtualClock clock;
  machine::Pc pc({.granularity_kb = session.granularity_kb, .seed_ticks = session.seed_ticks},
                 clock);
  std::vector<uint64_t> key_times_us;
  for (const Key& key : session.keys) key_times_us.push_back(key.ms * 1000);
  FrameLog frames(key_times_us);
  pc.AddObserver(&frames);
  for (const Key& key : session.keys) pc.ScheduleKey(key.ms * 1000, key.key);
  std::ostringstream trace;
  pc.SetTrace(&trace);
  pc.SetStopTimeUs(60'000'000);
  const host::RunResult result = host::RunViewer(pc);
  pc.SetTrace(nullptr);
  return {trace.str(), frames.str(), frames.screens(), result.exit_code};
}

// What the screen before key i showed, in words: the opening until the first
// page is up, the credits after Esc, else the page the viewer was on.
std::string ScreenName(const Session& session, const Record& record, size_t i) {
  for (size_t k = 0; k < i; ++k)
    if (session.keys[k].key.scan == kEsc.scan) return "the credits";
  if (session.keys[i].ms < kOpeningMs) return "the opening";
  return "page " + std::to_string(record.screens[i].page);
}

std::string PictureName(const Session& session, size_t i) {
  return std::string(session.name) + "-" + std::to_string(session.keys[i].ms) + "ms";
}

// The record and the pictures of the screens listed, each as NAME-MSms.png
// with the suffix given.
void WriteRecord(const std::filesystem::path& folder, const Session& session, const Record& record,
                 const std::vector<size_t>& screens, const std::string& suffix) {
  std::filesystem::create_directories(folder);
  std::ofstream(folder / (std::string(session.name) + ".trace")) << record.trace;
  std::ofstream(folder / (std::string(session.name) + ".frames")) << record.frames;
  for (size_t i : screens) {
    const Frame& frame = record.screens[i].frame;
    WritePng((folder / (PictureName(session, i) + suffix + ".png")).string(), frame.pixels,
             frame.dac);
  }
}

// The session's row with the hashes of this run, to take into kSessions.
std::string NewRow(const Session& session, const Record& record) {
  std::ostringstream row;
  row << "{\"" << session.name << "\", " << session.granularity_kb << ", " << session.seed_ticks
      << ",\n {";
  for (size_t i = 0; i < session.keys.size(); ++i) {
    row << (i == 0 ? "" : ",\n  ") << "{" << session.keys[i].ms << ", "
        << NamesOf(session.keys[i].key).constant << ", \""
        << (i < record.screens.size() ? record.screens[i].hash : "") << "\"}";
  }
  row << "},\n \"" << Hex(Fnv1a(record.trace)) << "\",\n \"" << Hex(Fnv1a(record.frames)) << "\"},";
  return row.str();
}

// Page changes both ways and across the ends of the page list, keys typed
// while a change runs (they wait in the BIOS buffer), Esc in the middle of a
// change, the credits ended by a key or by their own time, every window
// granularity, and seeds from midnight to the end of the day.
const Session kSessions[] = {
    {"g64-forward-back",
     64,
     0,
     {{4000, kRight, "b95026dd0b3f46c7"},
      {7000, kRight, "4099a73f0fc1bf84"},
      {10000, kLeft, "00cf81e6d85f8a7b"},
      {13000, kEsc, "7d4fe6d056fbdc91"},
      {17000, kSpace, "2669a3d317177810"}},
     "e03a1473aede3571",
     "ed192e1b6f3f0dc2"},
    {"g32-back-over-first",
     32,
     12345,
     {{4000, kLeft, "b95026dd0b3f46c7"},
      {7000, kLeft, "e38c398e95adc54d"},
      {10000, kRight, "3136a9f985336d09"},
      {13000, kEsc, "a9b9e3b2edadfdd1"}},
     "462f8611850ba00a",
     "b245497a535c2327"},
    {"g16-keys-queued",
     16,
     1573039,
     {{4000, kRight, "b95026dd0b3f46c7"},
      {4100, kRight, "a91244d79fb140f6"},
      {4200, kUpperM, "3d317477b33776de"},
      {4300, kLeft, "789f767381ef7586"},
      {14000, kEsc, "47a9843d4bc87b83"},
      {18000, kLowerK, "2669a3d317177810"}},
     "590d9f1ab3059cce",
     "bfa69cf0c7984f02"},
    {"g8-esc-during-change",
     8,
     777,
     {{4000, kUpperK, "b95026dd0b3f46c7"},
      {5000, kEsc, "afde4022b144aab6"},
      {9000, kSpace, "2669a3d317177810"}},
     "7b690664d2372802",
     "ebb581d6ef3ae1d9"},
    {"g4-round-trip",
     4,
     65536,
     {{3900, kLeft, "053377181e87e999"},
      {6500, kRight, "a9573d00a6330c9b"},
      {9000, kRight, "45b6fa810928311e"},
      {11500, kLeft, "916d867c20d2b1a9"},
      {14000, kEsc, "5ac5466d014f90df"},
      {18000, kSpace, "2669a3d317177810"}},
     "3c996306a82655bd",
     "efc90af68d61da31"},
    {"g2-key-during-opening",
     2,
     99999,
     {{1000, kRight, "4f6e3fb5dda9ef2e"},
      {8000, kEsc, "d5af709b6e824096"},
      {12000, kSpace, "2669a3d317177810"}},
     "c04267fa8a367220",
     "99af8803cd2d8978"},
    {"g1-forward-run",
     1,
     1000000,
     {{4000, kRight, "b95026dd0b3f46c7"},
      {6500, kRight, "a0400d55121c857d"},
      {9000, kRight, "52f31eb5688f33d0"},
      {11500, kEsc, "2881a2c595b3e5ab"},
      {15000, kSpace, "2669a3d317177810"}},
     "1eb31bae4d96f148",
     "6240d066d58b8efe"},
};

// Names the session in gtest's messages instead of dumping its bytes.
void PrintTo(const Session& session, std::ostream* out) {
  *out << session.name;
}

class RecordedSessionTest : public testing::TestWithParam<Session> {};

TEST_P(RecordedSessionTest, TraceFramesAndScreensMatchTheRecording) {
  const Session& session = GetParam();
  const Record record = RecordSession(session);
  ASSERT_EQ(record.exit_code, 0) << "the session did not end with Esc";

  std::vector<size_t> all, moved;
  for (size_t i = 0; i < session.keys.size(); ++i) {
    all.push_back(i);
    if (i >= record.screens.size() || record.screens[i].hash != session.keys[i].screen)
      moved.push_back(i);
  }
  const char* dump = std::getenv("INFOVIEW_SESSION_DUMP");
  if (dump != nullptr && *dump != '\0') WriteRecord(dump, session, record, all, "");

  const std::string trace_hash = Hex(Fnv1a(record.trace));
  const std::string frames_hash = Hex(Fnv1a(record.frames));
  if (trace_hash == session.trace_hash && frames_hash == session.frames_hash && moved.empty())
    return;

  std::string pattern = testing::TempDir() + "infoview-sessions-XXXXXX";
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path folder = pattern;
  std::vector<size_t> pictures;
  std::ostringstream screens;
  for (size_t i : moved) {
    screens << "\n  before " << NamesOf(session.keys[i].key).word << " at " << session.keys[i].ms
            << " ms: ";
    if (i >= record.screens.size()) {
      screens << "never reached";
      continue;
    }
    screens << ScreenName(session, record, i) << ", " << PictureName(session, i) << "-ACTUAL.png";
    pictures.push_back(i);
  }
  WriteRecord(folder, session, record, pictures, "-ACTUAL");
  ADD_FAILURE() << session.name << ": trace " << trace_hash << " (recorded " << session.trace_hash
                << "), frames " << frames_hash << " (recorded " << session.frames_hash << ").\n"
                << (moved.empty() ? "Every screen before a key is as recorded: what moved lies "
                                    "between them (a change's frames, or the timing)."
                                  : "The screens that moved:" + screens.str())
                << "\nIts record and pictures are in " << folder.string()
                << "; compare them with those an earlier build writes with "
                   "INFOVIEW_SESSION_DUMP=DIR. The hashes include the built-in content: "
                   "when the change is meant (a content edit), the session's row is now\n"
                << NewRow(session, record);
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

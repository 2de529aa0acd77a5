/*
 * Turns fuzz bytes into a timed list of keystrokes and runs the viewer on a fresh virtual PC under
 * a SessionChecker. RunKeyStream gives every key to the checker before the run, so the PC's
 * schedule and the KeyModel receive the same keys. It sets a stop time after the last key, and the
 * checker's turn callback types one Esc once the last key's time has passed and the model's buffer
 * has room. The checks run through the WatchWaits guard only while RunViewer runs; Finish adds the
 * end checks afterwards.
 */
#include "tests/reliability/key_stream.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "host/keys/keys.h"
#include "machine/clock.h"
#include "tests/reliability/session_checker.h"

namespace reliability {
namespace {

// This caps events, not keys: a burst adds up to 32 copies, so one stream can hold 64 * 32 = 2048
// keys.
constexpr size_t kMaxEvents = 64;
constexpr uint64_t kMs = 1000;

// Bursts draw from the first eight.
constexpr std::array<std::string_view, 24> kKeyNames{
    "Right", "Left", "M",    "K",     "Up",       "Down",       "Ctrl-C",    "Ctrl-Break",
    "Esc",   "m",    "k",    "Enter", "Space",    "Tab",        "Backspace", "F1",
    "F12",   "Home", "PgDn", "Del",   "Alt-Left", "Ctrl-Right", "Alt-X",     "Shift-F1"};

// Any byte picks a name, modulo 24. One-letter names are typed as characters, so "M" and "m"
// differ by case only. Bursts pass burst >> 5, which is 0-7.
machine::Keystroke NamedKey(size_t index) {
  const std::string_view name = kKeyNames[index % kKeyNames.size()];
  if (name.size() == 1) return *host::KeyForCharacter(name[0]);
  return *host::KeyByName(name);
}

// Worked values: code 0 gives 0 (same instant), 10 gives 50 ms, 16 gives 100 ms, 47 gives 3200 ms,
// 48 gives 1 s and 63 gives 16 s.
uint64_t GapUs(uint8_t code) {
  if (code < 16) return 5 * code * kMs;
  if (code < 48) return 100 * (code - 15) * kMs;
  return 1000 * (code - 47) * kMs;
}

}  // namespace

KeyStream DecodeKeyStream(const uint8_t* data, size_t size) {
  KeyStream stream;
  // Empty input gives seed 0 and no keys.
  if (size == 0) return stream;
  stream.seed_ticks = data[0];
  uint64_t time = 0;
  size_t at = 1;
  for (size_t events = 0; events < kMaxEvents && at < size; ++events) {
    const uint8_t event = data[at++];
    time += GapUs(event >> 2);
    // Bytes past the end read as 0, so a truncated last event still types a key.
    const auto next = [&] { return at < size ? data[at++] : uint8_t{0}; };
    switch (event & 3) {
      case 0:
        stream.keys.push_back({time, NamedKey(next())});
        break;
      case 1: {
        // The scan code is read in its own statement so that it is read before the ASCII byte;
        // argument order inside one call would not fix that.
        const uint8_t scan = next();
        stream.keys.push_back({time, {scan, next()}});
        break;
      }
      case 2: {
        const uint8_t burst = next();
        for (int i = 0; i <= (burst & 31); ++i) stream.keys.push_back({time, NamedKey(burst >> 5)});
        break;
      }
      case 3:
        // The result is one of the 95 printable ASCII characters, from ' ' (20h) to '~' (7Eh).
        stream.keys.push_back({time, *host::KeyForCharacter(static_cast<char>(' ' + next() % 95))});
        break;
    }
  }
  return stream;
}

CheckedRun RunKeyStream(const KeyStream& stream, const TurnHook& on_turn) {
  machine::VirtualClock clock;
  machine::Config config;
  config.seed_ticks = stream.seed_ticks;
  machine::Pc pc(config, clock);
  SessionChecker checker(pc);
  // Times only grow while decoding, so the last key is the latest one.
  const uint64_t last_us = stream.keys.empty() ? 0 : stream.keys.back().time_us;
  for (const TypedKey& typed : stream.keys) checker.Type(typed.time_us, typed.key);
  // Every page change takes well under 3 s; the closing about 17 s.
  pc.SetStopTimeUs(last_us + (60 + 3 * stream.keys.size()) * 1000 * kMs);
  bool escape_typed = false;
  checker.OnTurn([&](uint64_t now_us) {
    if (on_turn) on_turn(pc, checker.turns());
    // Esc waits for a free slot so it is never dropped, and it is typed only once; the tamper hook
    // still runs on every turn.
    if (escape_typed || now_us < last_us || checker.keys().Waiting() >= KeyModel::kBufferSlots)
      return;
    checker.Type(now_us, *host::KeyByName("Esc"));
    escape_typed = true;
  });
  host::RunResult result;
  {
    // The guard is scoped so the watcher is detached before the end checks run.
    WatchWaits watch(checker);
    result = host::RunViewer(pc);
  }
  checker.Finish(result);
  return {checker.failure(), checker.page(), checker.page_changes(), checker.keys().Dropped(),
          result.end_us};
}

}  // namespace reliability

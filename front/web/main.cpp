// The web page's program: the viewer on a virtual PC paced by the browser's
// clock, run again whenever a key is pressed after it has ended.
//
// The studio's preview runs the same program, one instance per pack shown: a
// new instance starts with the keys typed into the one before (or the keys
// that lead to a page the author picked), replays them at full speed and
// shows the viewer where they led. A shipped page never asks for a replay.
#include <emscripten.h>

#include <cstdint>
#include <vector>

#include "front/web/browser.h"
#include "front/web/dom_keys.h"
#include "front/web/pacer.h"
#include "host/keys/key_log.h"
#include "host/run/run_viewer.h"
#include "host/run/table_block.h"
#include "host/run/time_of_day.h"
#include "machine/clock.h"
#include "machine/pc.h"

extern "C" {
// library.js
void infoview_run_started();
void infoview_run_ended();
int infoview_pack_tables(uint8_t* block, int size);
int infoview_replay_place();
int infoview_replay_log_size();
void infoview_replay_log(uint8_t* block);
}

namespace {

machine::Pc* running = nullptr;  // the PC of the run under way
bool restart_wanted = false;
// KeyboardEvent.key and KeyboardEvent.code of a key press, each ended by a
// zero byte, written by page.js.
char key_buffer[2][32];
// The tables of a page made for a pack (contentc --web).
uint8_t pack_tables[content::kTableBlockBytes];
// The keys typed into the run under way, from its power-on.
host::KeyLog key_log;
std::vector<uint8_t> key_log_bytes;

// A key log as bytes, for the page to hand to the next instance: per key
// its time (8 bytes, little-endian), scan code and ASCII code.
constexpr size_t kLoggedKeyBytes = 10;

std::vector<uint8_t> LogBytes(const host::KeyLog& log) {
  std::vector<uint8_t> bytes;
  for (const host::LoggedKey& logged : log.keys()) {
    for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<uint8_t>(logged.time_us >> (8 * i)));
    bytes.push_back(logged.key.scan);
    bytes.push_back(logged.key.ascii);
  }
  return bytes;
}

host::KeyLog LogFromBytes(const std::vector<uint8_t>& bytes) {
  host::KeyLog log;
  for (size_t at = 0; at + kLoggedKeyBytes <= bytes.size(); at += kLoggedKeyBytes) {
    uint64_t time_us = 0;
    for (int i = 0; i < 8; ++i) time_us |= uint64_t{bytes[at + i]} << (8 * i);
    log.Add(time_us, {bytes[at + 8], bytes[at + 9]});
  }
  return log;
}

// The keys this instance starts with: a place the page asked for, or the
// keys of the instance before; none for a shipped page.
bool TakeReplay(host::KeyLog& log) {
  const int place = infoview_replay_place();
  if (place >= 0) {
    log = host::KeyLog::ToPlace(place);
    return true;
  }
  const int size = infoview_replay_log_size();
  if (size < 0) return false;
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  infoview_replay_log(bytes.data());
  log = LogFromBytes(bytes);
  return true;
}

}  // namespace

extern "C" {

// Where page.js writes a key press's KeyboardEvent.key (0) or .code (1), at
// most 31 bytes.
EMSCRIPTEN_KEEPALIVE char* infoview_key_buffer(int which) {
  return key_buffer[which];
}

// A key went down, its key and code in the key buffers. Returns 1 when the
// page took it: typed into the PC, or starting a new run.
EMSCRIPTEN_KEEPALIVE int infoview_key(int shift, int ctrl, int alt) {
  web::DomKey press{key_buffer[0], key_buffer[1], shift != 0, ctrl != 0, alt != 0};
  const auto keystroke = web::KeystrokeForDomKey(press);
  if (!keystroke) return 0;
  if (running != nullptr) {
    key_log.Add(running->NowUs(), *keystroke);
    running->TypeKey(*keystroke);
  } else {
    restart_wanted = true;
  }
  return 1;
}

// The keys typed into the run under way, as bytes (see LogBytes), kept
// until the next call; infoview_key_log_size() tells how many.
EMSCRIPTEN_KEEPALIVE const uint8_t* infoview_key_log() {
  key_log_bytes = LogBytes(key_log);
  return key_log_bytes.data();
}

EMSCRIPTEN_KEEPALIVE int infoview_key_log_size() {
  return static_cast<int>(key_log_bytes.size());
}

}  // extern "C"

int main() {
  int pack = infoview_pack_tables(pack_tables, sizeof pack_tables);
  if (pack < 0) return 1;  // page.js says so on the page
  if (pack > 0) UseTables(host::TableSetInBlock(pack_tables));
  bool replay = TakeReplay(key_log);
  for (;;) {
    machine::Config config;
    // A PC powered on now: the wipes differ from run to run.
    config.seed_ticks = host::TimeOfDayTicks();
    machine::VirtualClock clock;
    machine::Pc pc(config, clock);
    if (replay) {
      for (const host::LoggedKey& logged : key_log.Replay())
        pc.ScheduleKey(logged.time_us, logged.key);
    }
    web::Pacer pacer(pc, replay);
    running = &pc;
    infoview_run_started();
    host::RunViewer(pc);
    running = nullptr;
    restart_wanted = false;
    replay = false;
    key_log = {};
    infoview_run_ended();
    while (!restart_wanted) web::BrowserSleep(50);
  }
}

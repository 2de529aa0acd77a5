// The web page's program: the viewer on a virtual PC paced by the browser's
// clock, run again whenever a key is pressed after it has ended.
#include <emscripten.h>

#include <cstdint>
#include <ctime>

#include "front/common/run_viewer.h"
#include "front/web/browser.h"
#include "front/web/dom_keys.h"
#include "front/web/pacer.h"
#include "machine/clock.h"
#include "machine/pc.h"

extern "C" {
// library.js
void infoview_run_started();
void infoview_run_ended();
}

namespace {

machine::Pc* running = nullptr;  // the PC of the run under way
bool restart_wanted = false;
char key_buffer[32];  // KeyboardEvent.key, written by page.js

// The BIOS time of day (1573040 ticks a day) from the local clock, as a PC
// would have it at power-on: the wipes differ from run to run.
uint32_t TimeOfDayTicks() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const uint32_t seconds = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
  return static_cast<uint32_t>(uint64_t{seconds} * 1573040 / 86400);
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* infoview_key_buffer() {
  return key_buffer;
}

// A key went down; its KeyboardEvent.key is in the key buffer. Returns 1 when
// the page took it: typed into the PC, or starting a new run.
EMSCRIPTEN_KEEPALIVE int infoview_key(int ctrl, int alt) {
  key_buffer[sizeof key_buffer - 1] = '\0';
  const auto keystroke = web::KeystrokeForDomKey(key_buffer, ctrl != 0, alt != 0);
  if (!keystroke) return 0;
  if (running != nullptr) {
    running->TypeKey(*keystroke);
  } else {
    restart_wanted = true;
  }
  return 1;
}

}  // extern "C"

int main() {
  for (;;) {
    machine::Config config;
    config.seed_ticks = TimeOfDayTicks();
    machine::VirtualClock clock;
    machine::Pc pc(config, clock);
    web::Pacer pacer(pc);
    running = &pc;
    infoview_run_started();
    front::RunViewer(pc);
    running = nullptr;
    restart_wanted = false;
    infoview_run_ended();
    while (!restart_wanted) web::BrowserSleep(50);
  }
}

// The web page's program: the viewer on a virtual PC paced by the browser's
// clock, run again whenever a key is pressed after it has ended.
#include <emscripten.h>

#include <cstdint>

#include "front/web/browser.h"
#include "front/web/dom_keys.h"
#include "front/web/pacer.h"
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
}

namespace {

machine::Pc* running = nullptr;  // the PC of the run under way
bool restart_wanted = false;
// KeyboardEvent.key and KeyboardEvent.code of a key press, each ended by a
// zero byte, written by page.js.
char key_buffer[2][32];
// The tables of a page made for a pack (contentc --web).
uint8_t pack_tables[host::kTableBlockBytes];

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
    running->TypeKey(*keystroke);
  } else {
    restart_wanted = true;
  }
  return 1;
}

}  // extern "C"

int main() {
  int pack = infoview_pack_tables(pack_tables, sizeof pack_tables);
  if (pack < 0) return 1;  // page.js says so on the page
  if (pack > 0) UseTables(host::TableSetInBlock(pack_tables));
  for (;;) {
    machine::Config config;
    // A PC powered on now: the wipes differ from run to run.
    config.seed_ticks = host::TimeOfDayTicks();
    machine::VirtualClock clock;
    machine::Pc pc(config, clock);
    web::Pacer pacer(pc);
    running = &pc;
    infoview_run_started();
    host::RunViewer(pc);
    running = nullptr;
    restart_wanted = false;
    infoview_run_ended();
    while (!restart_wanted) web::BrowserSleep(50);
  }
}

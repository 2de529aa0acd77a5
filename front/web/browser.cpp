// browser.h in the page: emscripten's clock and sleep (the sleep unwinds the
// stack through asyncify and resumes it from a timer), the canvas in page.js.
#include "front/web/browser.h"

#include <emscripten.h>

extern "C" {
// library.js
void infoview_present(const uint8_t* rgba, uint16_t width, uint16_t height, double pc_time_ms);
void infoview_woken();
}

namespace web {

uint64_t BrowserNowUs() {
  return static_cast<uint64_t>(emscripten_get_now() * 1000.0);
}

void BrowserSleep(uint32_t ms) {
  emscripten_sleep(ms);
  infoview_woken();
}

void BrowserPresent(const uint8_t* rgba, uint16_t width, uint16_t height, uint64_t pc_time_us) {
  infoview_present(rgba, width, height, static_cast<double>(pc_time_us) / 1000.0);
}

}  // namespace web

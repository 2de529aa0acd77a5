// A scripted browser behind front/web/browser.h for the native tests: a clock
// that moves only when the page sleeps (or when a test says the page worked),
// timers that wake late as real browsers' do, and a log of what was shown.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace web::testing {

struct Presented {
  uint64_t time_us;                    // the browser's clock when it was put
  uint64_t pc_time_us;                 // the PC's time of its retrace
  size_t bytes;                        // width * height * 4
  std::array<uint8_t, 4> first_pixel;  // RGBA of the top left pixel
};

struct FakeBrowser {
  uint64_t now_us = 1000000;      // pages start some time after the browser
  uint32_t min_timer_ms = 4;      // timers shorter than this wait this long
  uint32_t late_us = 600;         // every timer fires this much late
  uint64_t work_per_read_us = 0;  // the page's work between two clock reads
  std::vector<uint64_t> sleep_ends_us;
  std::vector<Presented> presented;
};

// The one browser the page's calls reach; each test starts a fresh one.
FakeBrowser& Browser();
void ResetBrowser();

}  // namespace web::testing

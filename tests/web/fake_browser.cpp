// front/web/browser.h on the scripted browser: see fake_browser.h.
#include "tests/web/fake_browser.h"

#include <algorithm>

#include "front/web/browser.h"

namespace web {

namespace testing {

namespace {

FakeBrowser browser;

}  // namespace

FakeBrowser& Browser() {
  return browser;
}

void ResetBrowser() {
  // Assigning a default FakeBrowser clears both logs and restores the default clock and timer
  // settings.
  browser = FakeBrowser{};
}

}  // namespace testing

uint64_t BrowserNowUs() {
  // Each clock read advances time by the scripted work, so a nonzero work_per_read_us makes time
  // pass without any sleep.
  testing::browser.now_us += testing::browser.work_per_read_us;
  return testing::browser.now_us;
}

void BrowserSleep(uint32_t ms) {
  testing::FakeBrowser& b = testing::browser;
  // Each sleep lasts at least min_timer_ms plus late_us: with the defaults, a 1 ms sleep moves the
  // clock 4600 us.
  b.now_us += uint64_t{std::max(ms, b.min_timer_ms)} * 1000 + b.late_us;
  b.sleep_ends_us.push_back(b.now_us);
}

void BrowserPresent(const uint8_t* rgba, uint16_t width, uint16_t height, uint64_t pc_time_us) {
  testing::Presented shown;
  shown.time_us = testing::browser.now_us;
  shown.pc_time_us = pc_time_us;
  shown.bytes = size_t{width} * height * 4;
  std::copy(rgba, rgba + 4, shown.first_pixel.begin());
  testing::browser.presented.push_back(shown);
}

}  // namespace web

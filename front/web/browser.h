// What the web front takes from the browser, bound at link time: browser.cpp
// in the page, a scripted stand-in in the native tests. Plain functions, so
// that a sleep reached from the viewer is a chain of direct calls (asyncify
// ignores indirect ones).
#pragma once

#include <cstdint>

namespace web {

// The browser's monotonic clock, in microseconds.
uint64_t BrowserNowUs();
// Gives the browser the thread for at least ms milliseconds (0: a turn of its
// event loop). Browsers clamp short timers, so it often takes longer.
void BrowserSleep(uint32_t ms);
// Puts a width x height frame of RGBA bytes onto the page's canvas: the frame
// of the retrace at the PC's time pc_time_us.
void BrowserPresent(const uint8_t* rgba, uint16_t width, uint16_t height, uint64_t pc_time_us);

}  // namespace web

/*
 * Captures an X window with ImageMagick's import again and again, reading each PNG back, until a
 * predicate accepts one or a steady-clock deadline passes.
 */
#include "tests/support/window_capture.h"

#include <thread>

#include "tests/support/child_process.h"

namespace testsupport {

Screenshot CaptureWindowUntil(const std::string& window, const std::string& path,
                              const std::function<bool(const Screenshot&)>& wanted,
                              std::chrono::milliseconds limit, std::chrono::milliseconds every) {
  const auto end = std::chrono::steady_clock::now() + limit;
  Screenshot last;
  for (;;) {
    Screenshot screen;
    std::string error;
    // A failed capture keeps the previous one in last.
    if (Run({"import", "-silent", "-window", window, "png24:" + path}).exit_code == 0 &&
        ReadScreenshot(path, screen, error)) {
      last = std::move(screen);
      if (wanted(last)) break;
    }
    // The deadline is checked after a capture, so even a zero limit takes one.
    if (std::chrono::steady_clock::now() >= end) break;
    std::this_thread::sleep_for(every);
  }
  return last;
}

}  // namespace testsupport

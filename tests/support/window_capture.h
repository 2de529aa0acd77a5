// Screenshots of an X window (ImageMagick's import), taken again and again
// until one shows what a test waits for: the window front's and DOSBox's.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "tests/support/screenshot.h"

namespace testsupport {

// Captures `window` (an X window id) into `path` every `every` until a
// capture satisfies `wanted` or `limit` has passed. Returns the last capture
// that could be read (empty when none could); path holds the last capture.
Screenshot CaptureWindowUntil(const std::string& window, const std::string& path,
                              const std::function<bool(const Screenshot&)>& wanted,
                              std::chrono::milliseconds limit,
                              std::chrono::milliseconds every = std::chrono::milliseconds(250));

}  // namespace testsupport

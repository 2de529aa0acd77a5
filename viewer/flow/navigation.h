// Turning a page: what Left and Right do.
#pragma once

#include <stdint.h>

namespace viewer {

enum class PageDirection : uint8_t { kBackward, kForward };

// Moves CurrentPage one page back or on, wrapping between 1 and 12, and runs
// the whole change: the old index entry to rest, the new one pulsing, the new
// page loaded, its titles cross-faded in and its body wiped in (from the left
// going back, from the right going on).
void ChangePage(PageDirection direction);

}  // namespace viewer

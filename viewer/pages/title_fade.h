// The cross-fade of both title bands through the transition colours.
#pragma once

#include <stdint.h>

namespace viewer {

inline constexpr uint8_t kCrossFadeSteps = 22;

// Moves the transition colours from the old greys to the new ones in 22
// steps, waiting delay_ms after each, then recolours the bands' pixels to 0, 7
// and 8 so that the transition colours are free again.
void CrossFadeTitles(uint8_t delay_ms);

}  // namespace viewer

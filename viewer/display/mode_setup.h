// Finding and setting the one display mode the viewer draws in.
#pragma once

#include <stdint.h>

namespace viewer {

// The first mode of the adapter's list with that resolution and depth, or
// FFFFh when none has them. Needs the VbeInfoBlock filled.
uint16_t FindMode(uint16_t width, uint16_t height, uint8_t depth);

// Sets mode and, when the adapter accepts it, derives GranularityShift from
// the mode's WinGranularity. Returns the status of the set-mode call.
uint16_t SetupMode(uint16_t mode);

}  // namespace viewer

// Vertical retrace timing of a 60 Hz 640x480 VGA display: 800 x 525 pixel
// clocks per frame at 25.175 MHz, the vertical sync pulse 2 lines (1600 pixel
// clocks, about 64 us) at the start of each frame. Input status register 1
// (3DAh) bit 3 is set during the pulse.
//
// A pixel clock lasts 40/1007 us, so times are worked out in units of 1/1007 us
// in exact integers: frame k starts at k * 16800000 / 1007 us, for every k,
// without drift.
#pragma once

#include <cstdint>

namespace machine::retrace {

inline constexpr uint8_t kBit = 0x08;

// True while the sync pulse is on at time_us.
bool Active(uint64_t time_us);
// The first time after time_us at which Active changes.
uint64_t NextEdgeUs(uint64_t time_us);
// The first microsecond at or after which frame k's retrace is on.
uint64_t FrameStartUs(uint64_t frame);
// The number of the frame shown at time_us.
uint64_t FrameAt(uint64_t time_us);

}  // namespace machine::retrace

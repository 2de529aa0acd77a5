// Pixels of the 640x480x8 screen through the banked window A, one at a time or
// as a run along one scan line. The window moves only when a pixel lies in
// another 64 KB bank, and a run moves it exactly where a walk over its pixels
// one by one, in the run's direction, would: to the bank of the first pixel
// walked, then across the boundary it meets.
#pragma once

#include <stdint.h>

namespace viewer {

void PutPixel(uint16_t x, uint16_t y, uint8_t colour);
uint8_t GetPixel(uint16_t x, uint16_t y);

// Pixels x to x + count - 1 of line y, walked left to right; count <= 640.
void ReadRun(uint16_t x, uint16_t y, uint8_t* colours, uint16_t count);
void WriteRun(uint16_t x, uint16_t y, const uint8_t* colours, uint16_t count);
void FillRun(uint16_t x, uint16_t y, uint8_t colour, uint16_t count);
// The same pixels walked right to left: colours[0] is still pixel x.
void WriteRunBackward(uint16_t x, uint16_t y, const uint8_t* colours, uint16_t count);

}  // namespace viewer

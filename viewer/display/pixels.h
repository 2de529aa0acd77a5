// Single pixels of the 640x480x8 screen through the banked window A. The
// window moves only when the pixel lies in another 64 KB bank.
#pragma once

#include <stdint.h>

namespace viewer {

void PutPixel(uint16_t x, uint16_t y, uint8_t colour);
uint8_t GetPixel(uint16_t x, uint16_t y);

}  // namespace viewer

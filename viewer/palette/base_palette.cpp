/*
 * Holds the palette the fades aim at, and copies DAC entries 16-23 into it.
 */
#include "viewer/palette/base_palette.h"

namespace viewer {

uint8_t BasePalette[kPaletteBytes];

void CaptureTransitionColours() {
  for (uint16_t i = 16; i <= 23; ++i) {
    uint8_t* entry = BasePalette + 3 * i;
    GetDacEntry(static_cast<uint8_t>(i), entry[0], entry[1], entry[2]);
  }
}

}  // namespace viewer

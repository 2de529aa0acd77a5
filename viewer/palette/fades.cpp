#include "viewer/palette/fades.h"

#include "platform/platform.h"
#include "viewer/palette/dac.h"
#include "viewer/palette/retrace.h"

namespace viewer {

void FadeIn(const uint8_t* palette, uint8_t first, uint8_t last, uint8_t delay_ms) {
  uint8_t current[kPaletteBytes];
  const uint16_t begin = static_cast<uint16_t>(3 * first);
  const uint16_t end = static_cast<uint16_t>(3 * (last + 1));
  for (uint16_t i = begin; i < end; ++i) current[i] = 0;
  for (uint16_t step = 0; step < kFadeSteps; ++step) {
    for (uint16_t j = first; j <= last; ++j) {
      uint8_t* entry = current + 3 * j;
      const uint8_t* target = palette + 3 * j;
      for (uint16_t k = 0; k < 3; ++k) {
        if (entry[k] < target[k]) ++entry[k];
      }
      SetDacEntry(static_cast<uint8_t>(j), entry[0], entry[1], entry[2]);
    }
    platform::DelayMs(delay_ms);
  }
}

// Decrements first and then waits, so the burst of 768 writes follows the end
// of the retrace at once and lands at the top of the frame.
void FadeOut(uint8_t no_sync) {
  uint8_t working[kPaletteBytes];
  ReadDac(working);
  platform::DisableInterrupts();
  for (uint16_t step = 0; step < kFadeSteps; ++step) {
    for (uint16_t i = 0; i < kPaletteBytes; ++i) {
      if (working[i] != 0) --working[i];
    }
    if (no_sync != 1) WaitRetrace();
    platform::PortOut(kDacWriteIndex, 0);
    for (uint16_t i = 0; i < kPaletteBytes; ++i) platform::PortOut(kDacData, working[i]);
  }
  platform::EnableInterrupts();
}

}  // namespace viewer

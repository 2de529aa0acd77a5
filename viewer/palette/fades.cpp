#include "viewer/palette/fades.h"

#include "platform/platform.h"
#include "viewer/palette/dac.h"
#include "viewer/palette/retrace.h"

namespace viewer {

namespace {

uint8_t Lower(uint8_t a, uint8_t b) {
  return a < b ? a : b;
}

}  // namespace

// Every component starts at 0 and climbs one level a step until it reaches
// its target, so after step s it stands at the lower of s + 1 and the target:
// the levels are written as they come, with nothing kept between steps.
void FadeIn(const uint8_t* palette, uint8_t first, uint8_t last, uint8_t delay_ms) {
  for (uint8_t level = 1; level <= kFadeSteps; ++level) {
    const uint8_t* target = palette + 3 * first;
    for (uint16_t j = first; j <= last; ++j, target += 3) {
      SetDacEntry(static_cast<uint8_t>(j), Lower(level, target[0]), Lower(level, target[1]),
                  Lower(level, target[2]));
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

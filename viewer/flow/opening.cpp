#include "viewer/flow/opening.h"

#include <stdint.h>

#include "viewer/display/cell_screens.h"
#include "viewer/display/logo.h"
#include "viewer/flow/main_loop.h"
#include "viewer/palette/base_palette.h"
#include "viewer/palette/dac.h"
#include "viewer/palette/fades.h"
#include "viewer/palette/pulse.h"

namespace viewer {

namespace {

constexpr uint8_t kOpeningFadeDelayMs = 20;

}  // namespace

// The logo must be drawn before the fades: it completes the BasePalette they
// fade to. The ranges come in one after another: most of the logo, then the
// text and transition colours, then the page index and the rest of the logo.
void PlayOpening() {
  for (uint16_t i = 0; i < kPaletteEntries; ++i) SetDacEntry(static_cast<uint8_t>(i), 0, 0, 0);
  DrawLogo(kLogoX, kLogoY);
  DrawBackgroundScreen();
  FadeIn(BasePalette, 24, 199, kOpeningFadeDelayMs);
  FadeIn(BasePalette, 0, 23, kOpeningFadeDelayMs);
  FadeIn(BasePalette, 200, 255, kOpeningFadeDelayMs);
  LastKey = kNoKey;
  SelectIndicator(1);
}

}  // namespace viewer

// The colours the screen shows once faded in. Every palette index has one
// purpose:
//   0        background                  1-15     text colours (the adapter's)
//   16-23    title transition colours    24-198   logo
//   199      unused, black               200-223  page index, a pair per page
//   224-225  unused pair of greys        226      unused, black
//   227-249  logo                        250-255  unused, black
#pragma once

#include <stdint.h>

#include "viewer/palette/dac.h"

namespace viewer {

// The two greys of the text colours 8 and 7, which the page index and the
// title transition colours share.
inline constexpr uint8_t kDarkGrey = 21;
inline constexpr uint8_t kLightGrey = 42;

// Filled at start-up (the adapter's palette, the transition greys, the logo's
// colours) and unchanged afterwards: no fade or animation writes it.
extern uint8_t BasePalette[kPaletteBytes];

// Copies DAC entries 16-23, as PresetTransitionColours left them, into the
// BasePalette.
void CaptureTransitionColours();

}  // namespace viewer

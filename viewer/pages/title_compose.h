// Repainting a title band in the transition colours, ready for the fade.
#pragma once

#include <stdint.h>

#include "viewer/pages/page_loader.h"

namespace viewer {

inline constexpr uint8_t kTitleHeight = 16;
// The line just below each band: the bands are lines 128-143 and 176-191.
inline constexpr uint8_t kUpperTitleEnd = 144;
inline constexpr uint8_t kLowerTitleEnd = 192;

// Rewrites the 16 lines above line y: a pixel that has ink now or gets ink
// from title gets the transition colour of its change; a background pixel
// that stays background, and any pixel not 0, 7 or 8, is left alone.
void ComposeTitleRow(uint8_t y, const TitleRow& title);

}  // namespace viewer

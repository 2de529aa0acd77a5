// The logo picture and its colours.
#pragma once

#include <stdint.h>

#include "viewer/content/table_layout.h"

namespace viewer {

inline constexpr uint16_t kLogoWidth = content::kLogoWidth;
inline constexpr uint16_t kLogoHeight = content::kLogoHeight;
inline constexpr uint8_t kLogoX = 218;
inline constexpr uint8_t kLogoY = 25;

// Takes the logo's colours 24-255 into the BasePalette (the DAC is left
// alone: the logo appears when the palette fades in) and draws every pixel of
// the logo, index 0 included, with its top-left pixel at (x0, y0).
void DrawLogo(uint8_t x0, uint8_t y0);

}  // namespace viewer

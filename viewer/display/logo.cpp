#include "viewer/display/logo.h"

#include "viewer/content/tables.h"
#include "viewer/display/pixels.h"
#include "viewer/palette/base_palette.h"

namespace viewer {

namespace {

// Entries below this belong to the text and transition colours.
constexpr uint16_t kFirstLogoEntry = 24;

}  // namespace

void DrawLogo(uint8_t x0, uint8_t y0) {
  for (uint16_t i = kFirstLogoEntry * 3; i < kPaletteBytes; ++i)
    BasePalette[i] = LogoPaletteByte(i);
  uint8_t row[kLogoWidth];
  for (uint16_t r = 0; r < kLogoHeight; ++r) {
    LogoImageBytes(static_cast<uint16_t>(r * kLogoWidth), row, kLogoWidth);
    WriteRun(x0, static_cast<uint16_t>(y0 + r), row, kLogoWidth);
  }
}

}  // namespace viewer

#include "viewer/flow/closing.h"

#include <stdint.h>

#include "platform/platform.h"
#include "viewer/display/cell_screens.h"
#include "viewer/display/pixels.h"
#include "viewer/display/row_table.h"
#include "viewer/flow/keyboard.h"
#include "viewer/palette/base_palette.h"
#include "viewer/palette/fades.h"

namespace viewer {

namespace {

constexpr uint16_t kCreditsWaits = 1500;
constexpr uint16_t kCreditsWaitMs = 10;
constexpr uint16_t kTextColours = 16;

void ClearScreen() {
  for (uint16_t y = 0; y < kScreenHeight; ++y) FillRun(0, y, 0, kScreenWidth);
}

// A key that ends the wait is taken, one byte of it: an extended key's scan
// code stays with DOS.
void WaitForCreditsKey() {
  uint16_t counter = 0;
  do {
    ++counter;
    platform::DelayMs(kCreditsWaitMs);
  } while (!KeyAvailable() && counter != kCreditsWaits);
  if (KeyAvailable()) ReadRawKey();
}

}  // namespace

// The credits use only text colours, restored at once, so they appear glyph
// by glyph as drawn, without a fade.
void PlayClosing() {
  FadeOut(0);
  ClearScreen();
  for (uint16_t i = 0; i < kTextColours; ++i) {
    const uint8_t* entry = BasePalette + 3 * i;
    SetDacEntry(static_cast<uint8_t>(i), entry[0], entry[1], entry[2]);
  }
  DrawCellScreen(CreditsScreenBytes, kCreditsColumns, kCreditsRows, kCreditsX, kCreditsY);
  WaitForCreditsKey();
  FadeOut(0);
}

}  // namespace viewer

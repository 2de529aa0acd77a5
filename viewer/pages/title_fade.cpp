#include "viewer/pages/title_fade.h"

#include "platform/platform.h"
#include "viewer/display/pixels.h"
#include "viewer/display/row_table.h"
#include "viewer/display/zero_bytes.h"
#include "viewer/pages/title_compose.h"
#include "viewer/pages/transition_colours.h"
#include "viewer/palette/base_palette.h"

namespace viewer {

namespace {

constexpr uint16_t kUpperTitleTop = kUpperTitleEnd - kTitleHeight;
constexpr uint16_t kLowerTitleTop = kLowerTitleEnd - kTitleHeight;
constexpr uint16_t kTitleTops[] = {kUpperTitleTop, kLowerTitleTop};

// One fade step at c = 2 * step. Dark grey (21) fades out and in during the
// first eleven steps, light grey (42) over all 22, both two levels a step; the
// changes between the greys happen in the last eleven.
void SetFadeStep(uint8_t c) {
  if (c <= kDarkGrey) SetGrey(kDarkToBackground, static_cast<uint8_t>(kDarkGrey - c));
  SetGrey(kLightToBackground, static_cast<uint8_t>(kLightGrey - c));
  if (c <= kDarkGrey) SetGrey(kBackgroundToDark, c);
  SetGrey(kBackgroundToLight, c);
  if (c >= kDarkGrey) {
    SetGrey(kDarkToLight, c);
    SetGrey(kLightToDark, static_cast<uint8_t>(kDarkGrey + kLightGrey - c));
  }
}

// What the fade leaves of a title pixel: the colours that faded out become
// background, those that faded in or stayed become ink again.
constexpr uint8_t SettledColour(uint8_t colour) {
  switch (colour) {
    case kDarkToBackground:
    case kLightToBackground:
      return kBackgroundColour;
    case kBackgroundToDark:
    case kLightToDark:
    case kDarkStays:
      return kDarkInk;
    case kBackgroundToLight:
    case kDarkToLight:
    case kLightStays:
      return kLightInk;
    default:
      return colour;
  }
}

// SettledColour as a look-up table of the colour.
struct ColourMap {
  uint8_t colours[256];
};

constexpr ColourMap MakeSettledColours() {
  ColourMap map{};
  for (uint16_t c = 0; c < 256; ++c) map.colours[c] = SettledColour(static_cast<uint8_t>(c));
  return map;
}

constexpr ColourMap kSettled = MakeSettledColours();

// Rewrites, line by line and both bands in turn, every pixel that
// SettledColour changes: each band's line is read, mapped through kSettled
// and written back whole. Both bands lie in the same 64 KB bank, so the
// window moves as it would for a walk of the two bands column by column.
void SettleTitlePixels() {
  static_assert(kBackgroundColour == 0, "sixteen zero bytes are sixteen pixels of background");
  uint8_t colours[kScreenWidth];
  for (uint16_t i = 0; i < kTitleHeight; ++i) {
    for (const uint16_t top : kTitleTops) {
      const uint16_t line = static_cast<uint16_t>(top + i);
      ReadRun(0, line, colours, kScreenWidth);
      for (uint16_t x = 0; x < kScreenWidth; x = static_cast<uint16_t>(x + 16)) {
        // Sixteen pixels of background at a time, most of a band, stay.
        if (AllZero<16>(colours + x)) continue;
        for (uint16_t k = x; k < x + 16; ++k) colours[k] = kSettled.colours[colours[k]];
      }
      WriteRun(0, line, colours, kScreenWidth);
    }
  }
}

}  // namespace

// Clearing the colours that faded out and recolouring the others is one pass
// over the bands, made before the two entries that faded out get their greys
// back: no wait, and so no retrace, lies between these steps, so every
// retrace sees what it saw when they came one after another.
void CrossFadeTitles(uint8_t delay_ms) {
  for (uint8_t step = 0; step < kCrossFadeSteps; ++step) {
    SetFadeStep(static_cast<uint8_t>(2 * step));
    platform::DelayMs(delay_ms);
  }
  SettleTitlePixels();
  SetGrey(kDarkToBackground, kDarkGrey);
  SetGrey(kLightToBackground, kLightGrey);
}

}  // namespace viewer

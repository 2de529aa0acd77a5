#include "viewer/pages/title_compose.h"

#include "viewer/display/glyphs.h"
#include "viewer/display/pixels.h"
#include "viewer/display/row_table.h"
#include "viewer/pages/transition_colours.h"

namespace viewer {

namespace {

constexpr uint8_t kUnchanged = 0xFF;

// The transition colour for an old pixel and what the new title puts there;
// kUnchanged where the pixel is not written. New ink in an attribute other
// than 7 or 8 counts as the opposite grey of old ink and is not shown on the
// background.
uint8_t TransitionColour(uint8_t old_colour, bool ink, uint8_t attribute) {
  switch (old_colour) {
    case kBackgroundColour:
      if (!ink) return kUnchanged;
      if (attribute == kLightInk) return kBackgroundToLight;
      if (attribute == kDarkInk) return kBackgroundToDark;
      return kUnchanged;
    case kLightInk:
      if (!ink) return kLightToBackground;
      return attribute == kLightInk ? kLightStays : kLightToDark;
    case kDarkInk:
      if (!ink) return kDarkToBackground;
      return attribute == kDarkInk ? kDarkStays : kDarkToLight;
    default:
      return kUnchanged;
  }
}

}  // namespace

void ComposeTitleRow(uint8_t y, const TitleRow& title) {
  for (uint8_t i = 0; i < kTitleHeight; ++i) {
    const uint16_t line = static_cast<uint16_t>(y - kTitleHeight + i);
    for (uint16_t x = 0; x < kScreenWidth; ++x) {
      const uint8_t old_colour = GetPixel(x, line);
      const uint16_t cell = x / kGlyphWidth;
      const bool ink = FontBit(static_cast<uint8_t>(x % kGlyphWidth), i, title.chars[cell]) != 0;
      const uint8_t colour = TransitionColour(old_colour, ink, title.attrs[cell]);
      if (colour != kUnchanged) PutPixel(x, line, colour);
    }
  }
}

}  // namespace viewer

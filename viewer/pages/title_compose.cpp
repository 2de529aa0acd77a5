#include "viewer/pages/title_compose.h"

#include "viewer/display/glyphs.h"
#include "viewer/display/pixels.h"
#include "viewer/display/row_table.h"
#include "viewer/display/zero_bytes.h"
#include "viewer/pages/transition_colours.h"

namespace viewer {

namespace {

constexpr uint8_t kUnchanged = 0xFF;

// The transition colour for an old pixel and what the new title puts there;
// kUnchanged where the pixel is not written. New ink in an attribute other
// than 7 or 8 counts as the opposite grey of old ink and is not shown on the
// background.
constexpr uint8_t TransitionColour(uint8_t old_colour, bool ink, uint8_t attribute) {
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

// TransitionColour as look-up tables of the old colour, a pixel left alone
// keeping its colour: one for pixels without new ink, and one for new ink of
// each of the three kinds of attribute (7, 8, any other).
struct TransitionTables {
  uint8_t plain[256];
  uint8_t ink[3][256];
};

constexpr TransitionTables MakeTransitionTables() {
  TransitionTables tables{};
  const uint8_t attributes[3] = {kLightInk, kDarkInk, kBackgroundColour};
  for (uint16_t old_colour = 0; old_colour < 256; ++old_colour) {
    const uint8_t old = static_cast<uint8_t>(old_colour);
    const uint8_t plain = TransitionColour(old, false, 0);
    tables.plain[old] = plain == kUnchanged ? old : plain;
    for (uint8_t kind = 0; kind < 3; ++kind) {
      const uint8_t ink = TransitionColour(old, true, attributes[kind]);
      tables.ink[kind][old] = ink == kUnchanged ? old : ink;
    }
  }
  return tables;
}

constexpr TransitionTables kTransitions = MakeTransitionTables();

const uint8_t* InkTable(uint8_t attribute) {
  if (attribute == kLightInk) return kTransitions.ink[0];
  if (attribute == kDarkInk) return kTransitions.ink[1];
  return kTransitions.ink[2];
}

static_assert(kBackgroundColour == 0, "a cell of background is eight zero bytes");

}  // namespace

// Each line is read, rewritten in a buffer and written back whole: the pixels
// left alone are written with the colour they have.
void ComposeTitleRow(uint8_t y, const TitleRow& title) {
  uint8_t colours[kScreenWidth];
  for (uint8_t i = 0; i < kTitleHeight; ++i) {
    const uint16_t line = static_cast<uint16_t>(y - kTitleHeight + i);
    ReadRun(0, line, colours, kScreenWidth);
    const uint8_t* const font = FontReference + i;  // this glyph row of every glyph
    uint8_t* pixel = colours;
    for (uint16_t cell = 0; cell < kTextColumns; ++cell) {
      const uint8_t bits = font[title.chars[cell] * kGlyphHeight];
      // Background staying background, most of a title band, stays as it is.
      if (bits == 0 && AllZero<kGlyphWidth>(pixel)) {
        pixel += kGlyphWidth;
        continue;
      }
      const uint8_t* const ink = InkTable(title.attrs[cell]);
      // Unrolled: a loop would cost as much again as the pixels themselves.
#pragma GCC unroll 8
      for (uint8_t k = 0; k < kGlyphWidth; ++k) {
        pixel[k] = (bits & (0x80 >> k)) ? ink[pixel[k]] : kTransitions.plain[pixel[k]];
      }
      pixel += kGlyphWidth;
    }
    WriteRun(0, line, colours, kScreenWidth);
  }
}

}  // namespace viewer

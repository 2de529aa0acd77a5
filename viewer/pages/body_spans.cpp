#include "viewer/pages/body_spans.h"

#include "viewer/display/glyphs.h"
#include "viewer/display/pixels.h"
#include "viewer/display/row_table.h"
#include "viewer/pages/page_loader.h"
#include "viewer/pages/transition_colours.h"

namespace viewer {

namespace {

// The colours of columns from to to of body scan line line, from the
// TextLayers: each cell's glyph row read once, then shifted out bit by bit.
uint16_t BodyColours(int16_t from, int16_t to, uint8_t line, uint8_t* colours) {
  const uint8_t glyph_row = static_cast<uint8_t>(line % kGlyphHeight);
  const uint16_t row_cells = static_cast<uint16_t>((line / kGlyphHeight) * kTextColumns);
  uint8_t* out = colours;
  for (int16_t x = from; x <= to;) {
    const uint16_t cell = static_cast<uint16_t>(row_cells + x / kGlyphWidth);
    const uint8_t attribute = AttrLayer[cell];
    uint8_t bits = static_cast<uint8_t>(FontReference[CharLayer[cell] * kGlyphHeight + glyph_row]
                                        << (x % kGlyphWidth));
    do {
      *out++ = (bits & 0x80) ? attribute : kBackgroundColour;
      bits = static_cast<uint8_t>(bits << 1);
      ++x;
    } while (x % kGlyphWidth != 0 && x <= to);
  }
  return static_cast<uint16_t>(out - colours);
}

}  // namespace

void DrawSpanForward(int16_t from, int16_t to, uint8_t line) {
  uint8_t colours[kScreenWidth];
  const uint16_t count = BodyColours(from, to, line, colours);
  WriteRun(static_cast<uint16_t>(from), static_cast<uint16_t>(line + kBodyTop), colours, count);
}

void DrawSpanBackward(int16_t from, int16_t to, uint8_t line) {
  uint8_t colours[kScreenWidth];
  const uint16_t count = BodyColours(from, to, line, colours);
  WriteRunBackward(static_cast<uint16_t>(from), static_cast<uint16_t>(line + kBodyTop), colours,
                   count);
}

}  // namespace viewer

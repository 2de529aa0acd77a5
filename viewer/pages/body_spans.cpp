#include "viewer/pages/body_spans.h"

#include "viewer/display/glyphs.h"
#include "viewer/display/pixels.h"
#include "viewer/pages/page_loader.h"
#include "viewer/pages/transition_colours.h"

namespace viewer {

namespace {

void PaintBodyPixel(uint16_t x, uint8_t line) {
  const uint16_t cell =
      static_cast<uint16_t>((line / kGlyphHeight) * kTextColumns + x / kGlyphWidth);
  const bool ink = FontBit(static_cast<uint8_t>(x % kGlyphWidth),
                           static_cast<uint8_t>(line % kGlyphHeight), CharLayer[cell]) != 0;
  PutPixel(x, static_cast<uint16_t>(line + kBodyTop), ink ? AttrLayer[cell] : kBackgroundColour);
}

}  // namespace

void DrawSpanForward(int16_t from, int16_t to, uint8_t line) {
  for (int16_t x = from; x <= to; ++x) PaintBodyPixel(static_cast<uint16_t>(x), line);
}

void DrawSpanBackward(int16_t from, int16_t to, uint8_t line) {
  for (int16_t x = to; x >= from; --x) PaintBodyPixel(static_cast<uint16_t>(x), line);
}

}  // namespace viewer

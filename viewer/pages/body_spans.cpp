#include "viewer/pages/body_spans.h"

#include "viewer/display/glyphs.h"
#include "viewer/display/pixels.h"
#include "viewer/display/row_table.h"
#include "viewer/pages/page_loader.h"
#include "viewer/pages/transition_colours.h"

namespace viewer {

namespace {

// Every glyph row byte spread over eight bytes, FFh for ink and 00h for the
// rest, so that a cell's eight pixels are two double words of its attribute
// masked by them: the background, colour 0, is what the mask leaves.
struct InkMasks {
  uint8_t bytes[256][kGlyphWidth];
};

constexpr InkMasks MakeInkMasks() {
  InkMasks masks{};
  for (uint16_t bits = 0; bits < 256; ++bits) {
    for (uint16_t k = 0; k < kGlyphWidth; ++k) {
      masks.bytes[bits][k] = (bits & (0x80 >> k)) ? 0xFF : 0x00;
    }
  }
  return masks;
}

constexpr InkMasks kInkMasks = MakeInkMasks();
static_assert(kBackgroundColour == 0, "the masks leave colour 0 where there is no ink");

// The colours of the whole cells that columns from to to of body scan line
// line touch, from the TextLayers; returns where column from lies in them.
const uint8_t* BodyColours(int16_t from, int16_t to, uint8_t line, uint8_t* colours) {
  const uint8_t glyph_row = static_cast<uint8_t>(line % kGlyphHeight);
  const uint16_t row_cells = static_cast<uint16_t>((line / kGlyphHeight) * kTextColumns);
  const uint16_t first = static_cast<uint16_t>(from / kGlyphWidth);
  const uint16_t last = static_cast<uint16_t>(to / kGlyphWidth);
  uint8_t* out = colours;
  for (uint16_t cell = static_cast<uint16_t>(row_cells + first); cell <= row_cells + last;
       ++cell, out += kGlyphWidth) {
    const uint8_t bits = FontReference[CharLayer[cell] * kGlyphHeight + glyph_row];
    const uint32_t attribute = AttrLayer[cell] * 0x01010101u;
    uint32_t half[2];
    __builtin_memcpy(half, kInkMasks.bytes[bits], sizeof half);
    half[0] &= attribute;
    half[1] &= attribute;
    __builtin_memcpy(out, half, sizeof half);
  }
  return colours + from % kGlyphWidth;
}

}  // namespace

void DrawSpanForward(int16_t from, int16_t to, uint8_t line) {
  if (to < from) return;
  uint8_t colours[kScreenWidth];
  WriteRun(static_cast<uint16_t>(from), static_cast<uint16_t>(line + kBodyTop),
           BodyColours(from, to, line, colours), static_cast<uint16_t>(to - from + 1));
}

void DrawSpanBackward(int16_t from, int16_t to, uint8_t line) {
  if (to < from) return;
  uint8_t colours[kScreenWidth];
  WriteRunBackward(static_cast<uint16_t>(from), static_cast<uint16_t>(line + kBodyTop),
                   BodyColours(from, to, line, colours), static_cast<uint16_t>(to - from + 1));
}

}  // namespace viewer

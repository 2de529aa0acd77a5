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
// The layers and the font row are taken into locals first: the stores into
// colours could otherwise alias them and have them read again for each cell.
const uint8_t* BodyColours(uint16_t from, uint16_t to, uint8_t line, uint8_t* colours) {
  const uint16_t row_cells = static_cast<uint16_t>((line / kGlyphHeight) * kTextColumns);
  const uint8_t* const font = FontReference + line % kGlyphHeight;
  const uint8_t* const chars = CharLayer + row_cells;
  const uint8_t* const attrs = AttrLayer + row_cells;
  const uint16_t last = to / kGlyphWidth;
  uint8_t* out = colours;
  for (uint16_t cell = from / kGlyphWidth; cell <= last; ++cell, out += kGlyphWidth) {
    const uint8_t* const mask = kInkMasks.bytes[font[chars[cell] * kGlyphHeight]];
    const uint32_t attribute = attrs[cell] * 0x01010101u;
    uint32_t left;
    uint32_t right;
    __builtin_memcpy(&left, mask, sizeof left);
    __builtin_memcpy(&right, mask + 4, sizeof right);
    left &= attribute;
    right &= attribute;
    __builtin_memcpy(out, &left, sizeof left);
    __builtin_memcpy(out + 4, &right, sizeof right);
  }
  return colours + from % kGlyphWidth;
}

}  // namespace

void DrawSpanForward(int16_t from, int16_t to, uint8_t line) {
  if (to < from) return;
  const uint16_t first = static_cast<uint16_t>(from);
  const uint16_t end = static_cast<uint16_t>(to);
  uint8_t colours[kScreenWidth];
  WriteRun(first, static_cast<uint16_t>(line + kBodyTop), BodyColours(first, end, line, colours),
           static_cast<uint16_t>(end - first + 1));
}

void DrawSpanBackward(int16_t from, int16_t to, uint8_t line) {
  if (to < from) return;
  const uint16_t first = static_cast<uint16_t>(from);
  const uint16_t end = static_cast<uint16_t>(to);
  uint8_t colours[kScreenWidth];
  WriteRunBackward(first, static_cast<uint16_t>(line + kBodyTop),
                   BodyColours(first, end, line, colours), static_cast<uint16_t>(end - first + 1));
}

}  // namespace viewer

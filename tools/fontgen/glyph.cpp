/*
 * Glyph transforms work row by row on bytes whose bit 7 is column 0, reversing and shifting bits
 * to mirror or turn a glyph.
 */
#include "tools/fontgen/glyph.h"

namespace fontgen {

namespace {

// A positive shift moves ink right, toward the low bits, and a negative one moves it left. Bits
// pushed past either edge are lost: 0x81 shifted by 1 gives 0x40.
uint8_t Moved(uint8_t row, int shift) {
  return static_cast<uint8_t>(shift >= 0 ? row >> shift : row << -shift);
}

uint8_t Reversed(uint8_t row) {
  uint8_t out = 0;
  for (int bit = 0; bit < kColumns; ++bit)
    if (row & (1 << bit)) out = static_cast<uint8_t>(out | (0x80 >> bit));
  return out;
}

}  // namespace

Glyph Overlay(const Glyph& a, const Glyph& b) {
  Glyph out;
  for (int r = 0; r < pack::kGlyphRows; ++r) out[r] = static_cast<uint8_t>(a[r] | b[r]);
  return out;
}

Glyph Inverted(const Glyph& glyph) {
  Glyph out;
  for (int r = 0; r < pack::kGlyphRows; ++r) out[r] = static_cast<uint8_t>(~glyph[r]);
  return out;
}

Glyph Rotated(const Glyph& glyph, int shift) {
  Glyph out;
  for (int r = 0; r < pack::kGlyphRows; ++r)
    out[r] = Moved(Reversed(glyph[pack::kGlyphRows - 1 - r]), shift);
  return out;
}

Glyph Mirrored(const Glyph& glyph, int shift) {
  Glyph out;
  for (int r = 0; r < pack::kGlyphRows; ++r) out[r] = Moved(Reversed(glyph[r]), shift);
  return out;
}

Glyph Rows(const Glyph& glyph, int first, int last) {
  Glyph out{};
  for (int r = first; r <= last; ++r) out[r] = glyph[r];
  return out;
}

}  // namespace fontgen

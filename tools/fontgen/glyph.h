// A glyph as fontgen builds it, and the few ways one glyph is made from
// another.
#pragma once

#include <stdint.h>

#include <array>

#include "pack/geometry.h"

namespace fontgen {

constexpr int kColumns = 8;

// Row 0 on top; in a row, bit 7 is column 0.
using Glyph = std::array<uint8_t, pack::kGlyphRows>;

// Ink where either has it.
Glyph Overlay(const Glyph& a, const Glyph& b);

// Ink where the glyph has none.
Glyph Inverted(const Glyph& glyph);

// Turned upside down and moved `shift` columns to the right (negative: left).
Glyph Rotated(const Glyph& glyph, int shift);

// Mirrored left to right and moved `shift` columns to the right.
Glyph Mirrored(const Glyph& glyph, int shift);

// Only rows [first, last] of the glyph.
Glyph Rows(const Glyph& glyph, int first, int last);

}  // namespace fontgen

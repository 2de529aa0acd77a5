// Painting the new body, one run of columns of one scan line at a time.
#pragma once

#include <stdint.h>

namespace viewer {

// The body area: 192 scan lines from pixel line 209, one line below the
// background's body rows, so pixel line 208 is never repainted.
inline constexpr uint16_t kBodyTop = 209;
inline constexpr uint16_t kBodyLines = 192;

// Paint columns from to to of body scan line line (0-191) from the
// TextLayers: ink in its cell's attribute, everything else colour 0, so
// nothing of the old body survives. Forward paints left to right, backward
// right to left; both paint nothing when to < from.
void DrawSpanForward(int16_t from, int16_t to, uint8_t line);
void DrawSpanBackward(int16_t from, int16_t to, uint8_t line);

}  // namespace viewer

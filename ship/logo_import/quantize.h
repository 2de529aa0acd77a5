// Quantizing to the screen's colours: at most max_colours palette entries in
// 6-bit DAC levels, with dithering, by libimagequant.
#pragma once

#include <stdint.h>

#include <array>
#include <vector>

#include "ship/logo_import/picture.h"

namespace logo_import {

struct Quantized {
  std::vector<std::array<uint8_t, 3>> levels;  // the palette, DAC levels 0-63
  std::vector<uint8_t> indices;                // one per pixel, into levels
  double mean_error = 0;  // mean distance of a shown pixel from its source colour, DAC levels
};

// picture must be opaque. The quantizer works on colours posterized to the
// DAC's 64 levels a channel, and the palette it gives is rounded to those
// levels before the error is measured, so the error is that of the screen.
Quantized QuantizeToDac(const Picture& picture, int max_colours);

}  // namespace logo_import

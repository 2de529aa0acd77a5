/*
 * Reduces an opaque RGBA picture to at most max_colours with libimagequant, turns the palette into
 * 6-bit DAC levels and measures how far each shown pixel lies from its source. The libimagequant
 * objects are held by unique_ptrs with LiqFree, so every throw after they are made frees them. The
 * calls run in a fixed order: attributes, then image, then quantization into a result, then
 * dithering set on that result, then the remap that writes the indices, then the palette read.
 */
#include "ship/logo_import/quantize.h"

#include <libimagequant.h>

#include <cmath>
#include <memory>

#include "pack/dac_colour.h"

namespace logo_import {

namespace {

// One deleter type whose overloads free each of the three libimagequant object kinds.
struct LiqFree {
  void operator()(liq_attr* p) const { liq_attr_destroy(p); }
  void operator()(liq_image* p) const { liq_image_destroy(p); }
  void operator()(liq_result* p) const { liq_result_destroy(p); }
};

// An 8-bit channel value in DAC levels, before rounding.
double Level(uint8_t value) {
  // For example 255 gives 63.0 and 128 gives about 31.62.
  return value * 63.0 / 255.0;
}

}  // namespace

Quantized QuantizeToDac(const Picture& picture, int max_colours) {
  std::unique_ptr<liq_attr, LiqFree> attr(liq_attr_create());
  if (!attr) throw ImportError("the quantizer could not start");
  liq_set_max_colors(attr.get(), max_colours);
  // The DAC keeps the top six bits of each channel's 8-bit value.
  liq_set_min_posterization(attr.get(), 2);
  // Speed 1 is libimagequant's slowest, most thorough setting.
  liq_set_speed(attr.get(), 1);
  std::unique_ptr<liq_image, LiqFree> image(
      liq_image_create_rgba(attr.get(), picture.rgba.data(), picture.width, picture.height, 0));
  liq_result* raw_result = nullptr;
  // A failed image creation and a failed quantization end in the same error.
  if (!image || liq_image_quantize(image.get(), attr.get(), &raw_result) != LIQ_OK)
    throw ImportError("the quantizer could not reduce the picture's colours");
  std::unique_ptr<liq_result, LiqFree> result(raw_result);
  // Dithering must be set on the result before the remap below, which is where it is applied.
  liq_set_dithering_level(result.get(), 1.0f);

  Quantized quantized;
  // width is widened to size_t before the multiply, so the pixel count is computed in size_t.
  quantized.indices.resize(size_t{static_cast<size_t>(picture.width)} * picture.height);
  if (liq_write_remapped_image(result.get(), image.get(), quantized.indices.data(),
                               quantized.indices.size()) != LIQ_OK)
    throw ImportError("the quantizer could not map the picture to its colours");
  const liq_palette* palette = liq_get_palette(result.get());
  for (unsigned i = 0; i < palette->count; ++i) {
    const liq_color& c = palette->entries[i];
    quantized.levels.push_back(
        {pack::DacFrom8Bit(c.r), pack::DacFrom8Bit(c.g), pack::DacFrom8Bit(c.b)});
  }

  double total = 0;
  for (size_t p = 0; p < quantized.indices.size(); ++p) {
    const auto& shown = quantized.levels[quantized.indices[p]];
    double sum = 0;
    for (int c = 0; c < 3; ++c) {
      // Only the three colour channels are compared; alpha at 4 * p + 3 is skipped. Source 128 is
      // 31.62 levels, so a palette level of 32 is 0.38 away.
      double d = shown[c] - Level(picture.rgba[4 * p + c]);
      sum += d * d;
    }
    // Each pixel adds its Euclidean distance over the three channels.
    total += std::sqrt(sum);
  }
  // An empty picture gives 0 rather than dividing by zero.
  quantized.mean_error = quantized.indices.empty() ? 0 : total / quantized.indices.size();
  return quantized;
}

}  // namespace logo_import

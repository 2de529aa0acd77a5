/*
 * Scales a picture into a box with a separable triangle filter, keeping its aspect and centring
 * it. AxisTaps computes, for one axis, which source pixels each output pixel averages and their
 * normalised weights. FitInto applies the horizontal taps to every source row, with colours
 * premultiplied by alpha, into a float buffer. It then applies the vertical taps to that buffer to
 * give opaque RGBA.
 */
#include "ship/logo_import/fit.h"

#include <algorithm>
#include <cmath>

namespace logo_import {

namespace {

// The source pixels each output pixel of one axis takes, with their weights.
struct Taps {
  int first = 0;
  std::vector<float> weights;
};

// Example: source 406 into target 203 gives scale and support 2. Output 0 is centred at 1.0 and
// takes s = 0 to 3. Their distances 0.5, 0.5, 1.5 and 2.5 give weights 0.75, 0.75, 0.25 and 0,
// which sum to 1.75 before normalising.
std::vector<Taps> AxisTaps(int source, int target) {
  double scale = static_cast<double>(source) / target;  // source pixels per output pixel
  // When enlarging, the support stays 1, which is linear interpolation between neighbours.
  double support = std::max(1.0, scale);
  std::vector<Taps> taps(target);
  for (int i = 0; i < target; ++i) {
    double centre = (i + 0.5) * scale;
    int first = std::max(0, static_cast<int>(std::floor(centre - support)));
    int last = std::min(source - 1, static_cast<int>(std::ceil(centre + support)));
    double total = 0;
    std::vector<float> weights;
    for (int s = first; s <= last; ++s) {
      double w = std::max(0.0, 1.0 - std::abs(s + 0.5 - centre) / support);
      weights.push_back(static_cast<float>(w));
      total += w;
    }
    // Normalising makes the weights sum to 1, also at the edges where taps are cut off.
    for (float& w : weights) w = static_cast<float>(w / total);
    taps[i] = {first, std::move(weights)};
  }
  return taps;
}

}  // namespace

Placement FitInto(const Picture& picture, int box_width, int box_height) {
  double scale = std::min(static_cast<double>(box_width) / picture.width,
                          static_cast<double>(box_height) / picture.height);
  // The clamp keeps at least one pixel and never more than the box. For example, 400x100 into
  // 203x88 gives scale 0.5075, so width 203 and height lround(50.75) = 51.
  int width = std::clamp(static_cast<int>(std::lround(picture.width * scale)), 1, box_width);
  int height = std::clamp(static_cast<int>(std::lround(picture.height * scale)), 1, box_height);

  // Colour times alpha (premultiplied), so transparency becomes black.
  std::vector<Taps> across = AxisTaps(picture.width, width);
  // The intermediate rows have the output width but the source height, 3 floats a pixel.
  std::vector<float> rows(size_t{3} * width * picture.height, 0.0f);
  for (int y = 0; y < picture.height; ++y) {
    const uint8_t* line = &picture.rgba[size_t{4} * picture.width * y];
    float* out = &rows[size_t{3} * width * y];
    for (int x = 0; x < width; ++x)
      for (size_t k = 0; k < across[x].weights.size(); ++k) {
        const uint8_t* pixel = &line[4 * (across[x].first + k)];
        // Alpha scales the weight, so a fully transparent pixel adds nothing and ends up black.
        float weight = across[x].weights[k] * (pixel[3] / 255.0f);
        for (int c = 0; c < 3; ++c) out[3 * x + c] += weight * pixel[c];
      }
  }

  std::vector<Taps> down = AxisTaps(picture.height, height);
  // Offsets centre the picture: the 203x51 example sits at (0, 18) in 203x88.
  Placement placed{(box_width - width) / 2, (box_height - height) / 2, {width, height, {}, 1}};
  placed.picture.rgba.resize(size_t{4} * width * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      float sum[3] = {0, 0, 0};
      for (size_t k = 0; k < down[y].weights.size(); ++k)
        for (int c = 0; c < 3; ++c)
          sum[c] += down[y].weights[k] * rows[3 * ((down[y].first + k) * width + x) + c];
      uint8_t* out = &placed.picture.rgba[4 * (size_t{static_cast<size_t>(y)} * width + x)];
      for (int c = 0; c < 3; ++c)
        out[c] = static_cast<uint8_t>(std::clamp(std::lround(sum[c]), 0L, 255L));
      // Transparency is already folded into black, so every pixel is opaque.
      out[3] = 255;
    }
  return placed;
}

}  // namespace logo_import

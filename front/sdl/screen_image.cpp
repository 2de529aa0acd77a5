#include "front/sdl/screen_image.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "pack/dac_colour.h"

namespace sdl {
namespace {

constexpr int kWidth = Frame::kWidth;
constexpr int kHeight = Frame::kHeight;

uint32_t Colour(const uint8_t* rgb) {
  return 0xFF000000u | uint32_t{pack::DacTo8Bit(rgb[0])} << 16 |
         uint32_t{pack::DacTo8Bit(rgb[1])} << 8 | pack::DacTo8Bit(rgb[2]);
}

}  // namespace

ScreenImage::ScreenImage()
    : shown_(std::make_unique<Frame>()), colours_(size_t{kWidth} * kHeight, 0xFF000000u) {}

Rect Union(Rect a, Rect b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  const int right = std::max(a.x + a.w, b.x + b.w), bottom = std::max(a.y + a.h, b.y + b.h);
  return {left, top, right - left, bottom - top};
}

Rect ScreenImage::Show(std::unique_ptr<Frame>& frame) {
  std::swap(shown_, frame);
  const Frame& now = *shown_;
  const bool had_frame = frame->pixels != nullptr;
  Rect changed = had_frame ? ChangedPixels(*frame) : Rect{0, 0, kWidth, kHeight};
  CoverIndices(changed);
  for (int i = 0; i < 256; ++i) {
    const uint32_t colour = Colour(&now.dac[3 * i]);
    if (had_frame && colour != palette_[i]) changed = Union(changed, index_rects_[i]);
    palette_[i] = colour;
  }
  for (int y = changed.y; y < changed.y + changed.h; ++y) {
    const uint8_t* pixels = &(*now.pixels)[y * kWidth];
    uint32_t* colours = &colours_[y * kWidth];
    for (int x = changed.x; x < changed.x + changed.w; ++x) colours[x] = palette_[pixels[x]];
  }
  return changed;
}

Rect ScreenImage::ChangedPixels(const Frame& before) const {
  if (before.pixels == shown_->pixels) return {};
  int left = kWidth, right = -1, top = kHeight, bottom = -1;
  for (int y = 0; y < kHeight; ++y) {
    const uint8_t* now = &(*shown_->pixels)[y * kWidth];
    const uint8_t* old = &(*before.pixels)[y * kWidth];
    if (std::memcmp(now, old, kWidth) == 0) continue;
    int first = 0;
    while (now[first] == old[first]) ++first;
    int last = kWidth - 1;
    while (now[last] == old[last]) --last;
    left = std::min(left, first);
    right = std::max(right, last);
    top = std::min(top, y);
    bottom = y;
  }
  if (bottom < 0) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

void ScreenImage::CoverIndices(Rect rect) {
  for (int y = rect.y; y < rect.y + rect.h; ++y) {
    const uint8_t* pixels = &(*shown_->pixels)[y * kWidth];
    for (int x = rect.x; x < rect.x + rect.w; ++x) {
      Rect& cover = index_rects_[pixels[x]];
      if (x < cover.x || x >= cover.x + cover.w || y < cover.y || y >= cover.y + cover.h) {
        cover = Union(cover, {x, y, 1, 1});
      }
    }
  }
}

}  // namespace sdl

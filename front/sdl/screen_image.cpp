/*
 * Keeps the shown frame and its converted colours, redoing only pixels whose index changed plus
 * those whose palette entry changed colour, found through per-index bounding boxes.
 */
#include "front/sdl/screen_image.h"

#include <utility>

#include "pack/dac_colour.h"

namespace sdl {
namespace {

constexpr int kWidth = Frame::kWidth;
constexpr int kHeight = Frame::kHeight;

uint32_t Colour(const uint8_t* rgb) {
  // Opaque alpha in the top byte, then red, green and blue.
  return 0xFF000000u | uint32_t{pack::DacTo8Bit(rgb[0])} << 16 |
         uint32_t{pack::DacTo8Bit(rgb[1])} << 8 | pack::DacTo8Bit(rgb[2]);
}

}  // namespace

ScreenImage::ScreenImage()
    : shown_(std::make_unique<Frame>()), colours_(size_t{kWidth} * kHeight, 0xFF000000u) {}

Rect ScreenImage::Show(std::unique_ptr<Frame>& frame) {
  std::swap(shown_, frame);
  const Frame& now = *shown_;
  const bool had_frame = frame->pixels != nullptr;
  // With no frame before, every pixel is new, which also gives each index's box its first cover.
  Rect changed = had_frame ? ChangedPixels(*frame) : Rect{0, 0, kWidth, kHeight};
  // Covered before the palette pass, so the boxes include the indices just drawn where pixels
  // changed; boxes only ever grow.
  CoverIndices(changed);
  for (int i = 0; i < 256; ++i) {
    const uint32_t colour = Colour(&now.dac[3 * i]);
    if (had_frame && colour != palette_[i]) changed = host::Union(changed, index_rects_[i]);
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
  // Frames sharing one pixel buffer have identical pixels, so nothing changed: an empty rectangle.
  if (before.pixels == shown_->pixels) return {};
  return host::ChangedRect(shown_->pixels->data(), before.pixels->data(), kWidth, kHeight);
}

void ScreenImage::CoverIndices(Rect rect) {
  for (int y = rect.y; y < rect.y + rect.h; ++y) {
    const uint8_t* pixels = &(*shown_->pixels)[y * kWidth];
    for (int x = rect.x; x < rect.x + rect.w; ++x) {
      Rect& cover = index_rects_[pixels[x]];
      if (x < cover.x || x >= cover.x + cover.w || y < cover.y || y >= cover.y + cover.h) {
        cover = host::Union(cover, {x, y, 1, 1});
      }
    }
  }
}

}  // namespace sdl

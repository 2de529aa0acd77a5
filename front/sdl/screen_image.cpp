#include "front/sdl/screen_image.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "front/common/dac_colour.h"

namespace sdl {
namespace {

constexpr int kWidth = Frame::kWidth;
constexpr int kHeight = Frame::kHeight;

uint32_t Colour(const uint8_t* rgb) {
  return 0xFF000000u | uint32_t{front::DacTo8Bit(rgb[0])} << 16 |
         uint32_t{front::DacTo8Bit(rgb[1])} << 8 | front::DacTo8Bit(rgb[2]);
}

}  // namespace

ScreenImage::ScreenImage()
    : shown_(std::make_unique<Frame>()), colours_(size_t{kWidth} * kHeight, 0xFF000000u) {}

Rect ScreenImage::Show(std::unique_ptr<Frame>& frame) {
  std::swap(shown_, frame);
  const Frame& now = *shown_;
  std::array<bool, 256> entry_changed{};
  bool any_entry_changed = false;
  for (int i = 0; i < 256; ++i) {
    const uint32_t colour = Colour(&now.dac[3 * i]);
    entry_changed[i] = !has_frame_ || colour != palette_[i];
    any_entry_changed = any_entry_changed || entry_changed[i];
    palette_[i] = colour;
  }
  const Rect changed = has_frame_ ? ChangedRect(*frame, entry_changed, any_entry_changed)
                                  : Rect{0, 0, kWidth, kHeight};
  has_frame_ = true;
  for (int y = changed.y; y < changed.y + changed.h; ++y) {
    const uint8_t* pixels = &now.pixels[y * kWidth];
    uint32_t* colours = &colours_[y * kWidth];
    for (int x = changed.x; x < changed.x + changed.w; ++x) colours[x] = palette_[pixels[x]];
  }
  return changed;
}

Rect ScreenImage::ChangedRect(const Frame& before, const std::array<bool, 256>& entry_changed,
                              bool any_entry_changed) const {
  int left = kWidth, right = -1, top = kHeight, bottom = -1;
  for (int y = 0; y < kHeight; ++y) {
    const uint8_t* now = &shown_->pixels[y * kWidth];
    const uint8_t* old = &before.pixels[y * kWidth];
    if (!any_entry_changed && std::memcmp(now, old, kWidth) == 0) continue;
    const auto differs = [&](int x) { return now[x] != old[x] || entry_changed[now[x]]; };
    int first = 0;
    while (first < kWidth && !differs(first)) ++first;
    if (first == kWidth) continue;
    int last = kWidth - 1;
    while (!differs(last)) --last;
    left = std::min(left, first);
    right = std::max(right, last);
    top = std::min(top, y);
    bottom = y;
  }
  if (bottom < 0) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace sdl

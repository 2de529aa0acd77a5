// The picture the window shows: the frame on screen and its colours.
//
// Colours are the DAC's 6-bit components widened to 8 bits (DacTo8Bit), as
// XRGB8888. Only what changed from one frame to the next is
// converted, and the caller learns the rectangle to update: a pulse of the
// page index touches a few thousand pixels, not the whole screen.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "front/sdl/frame.h"
#include "host/capture/changed_rect.h"

namespace sdl {

using host::Rect;

class ScreenImage {
 public:
  ScreenImage();

  // Makes frame the picture on screen; frame gets the one before in return.
  // The result covers every pixel whose colour changed.
  Rect Show(std::unique_ptr<Frame>& frame);

  bool has_frame() const { return shown_->pixels != nullptr; }
  const Frame& frame() const { return *shown_; }
  // Frame::kWidth x Frame::kHeight colours, row by row.
  const uint32_t* colours() const { return colours_.data(); }

 private:
  // Where the pixels of the frame on screen differ from before's.
  Rect ChangedPixels(const Frame& before) const;
  // Adds the pixels in rect to the rectangles of their palette indices.
  void CoverIndices(Rect rect);

  std::unique_ptr<Frame> shown_;
  std::array<Rect, 256> index_rects_{};
  std::array<uint32_t, 256> palette_{};
  std::vector<uint32_t> colours_;
};

}  // namespace sdl

/*
 * Whole-number scales for the picture: one for sizing the window on a desktop, one for centring it
 * inside a window.
 */
#include "front/sdl/window_layout.h"

#include <algorithm>

#include "front/sdl/frame.h"

namespace sdl {

int FittingScale(int width, int height) {
  return std::max(
      1, std::min(width / Frame::kWidth, (height - kDecorationAllowance) / Frame::kHeight));
}

Placement PlacePicture(int width, int height) {
  const int scale = std::max(1, std::min(width / Frame::kWidth, height / Frame::kHeight));
  // For a 1920x1080 window and a 640x480 picture: scale min(3, 2) = 2, x = (1920 - 1280) / 2 =
  // 320, y = (1080 - 960) / 2 = 60.
  return {scale, (width - Frame::kWidth * scale) / 2, (height - Frame::kHeight * scale) / 2};
}

}  // namespace sdl

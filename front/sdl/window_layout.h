// Whole-number scaling of the 640x480 picture: the window's size on the
// desktop, and where the picture sits in a window of any size.
#pragma once

namespace sdl {

// Room kept free for a window's title bar and frame.
inline constexpr int kDecorationAllowance = 48;

// The largest whole-number scale at which a window of the picture, with its
// decorations, fits a desktop area of width x height; at least 1.
int FittingScale(int width, int height);

// The picture at the largest whole-number scale that fits width x height
// (at least 1), centred: black bars fill the rest.
struct Placement {
  int scale;
  int x, y;  // top left of the picture; negative when it does not fit
};
Placement PlacePicture(int width, int height);

}  // namespace sdl

// Fitting a picture into the logo's box: scaled to the largest size that
// keeps its aspect, transparent parts on black.
#pragma once

#include "ship/logo_import/picture.h"

namespace logo_import {

struct Placement {
  int x = 0;  // where the scaled picture sits in the box, centred
  int y = 0;
  Picture picture;  // opaque RGBA
};

// Scales with a triangle filter widened to the scale when shrinking, so every
// source pixel counts; colours are weighted by their alpha, which is the same
// as putting the picture on black first.
Placement FitInto(const Picture& picture, int box_width, int box_height);

}  // namespace logo_import

// The EXIF orientation tag: how a camera's picture must be turned to stand
// upright (1 upright, 2-8 mirrored and/or turned by quarter turns).
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "ship/logo_import/picture.h"

namespace logo_import {

// The orientation in an EXIF block ("Exif\0\0" and its TIFF structure), or 1
// when it has none or a value outside 1-8.
int ExifOrientation(const uint8_t* data, size_t size);

// The picture turned upright by its orientation tag; orientation becomes 1.
Picture Upright(Picture picture);

}  // namespace logo_import

/*
 * Reads the EXIF orientation tag with libexif and turns a picture upright by it. ExifOrientation
 * falls back to 1 whenever the block, the entry or its value is missing or unusable. Upright maps
 * each pixel of the result back to the source pixel it shows.
 */
#include "ship/logo_import/exif_orientation.h"

#include <libexif/exif-data.h>

#include <algorithm>
#include <memory>

namespace logo_import {

namespace {

// Deleter, so the ExifData reference is dropped on every return path.
struct ExifDataUnref {
  void operator()(ExifData* data) const { exif_data_unref(data); }
};

}  // namespace

int ExifOrientation(const uint8_t* data, size_t size) {
  std::unique_ptr<ExifData, ExifDataUnref> exif(exif_data_new_from_data(data, size));
  if (!exif) return 1;
  ExifEntry* entry = exif_data_get_entry(exif.get(), EXIF_TAG_ORIENTATION);
  // At least one 16-bit SHORT value must be present before its two bytes are read.
  if (!entry || entry->format != EXIF_FORMAT_SHORT || entry->components < 1 || entry->size < 2)
    return 1;
  // The block's byte order decides how the two bytes combine.
  int orientation = exif_get_short(entry->data, exif_data_get_byte_order(exif.get()));
  return orientation >= 1 && orientation <= 8 ? orientation : 1;
}

Picture Upright(Picture picture) {
  int o = picture.orientation;
  if (o == 1) return picture;
  int w = picture.width, h = picture.height;
  // The result's orientation is 1, so Upright on it returns at once.
  bool swapped = o >= 5;  // 5-8 turn by a quarter: width and height trade places
  Picture upright{swapped ? h : w, swapped ? w : h, {}, 1};
  upright.rgba.resize(picture.rgba.size());
  for (int y = 0; y < upright.height; ++y)
    for (int x = 0; x < upright.width; ++x) {
      // The source pixel that the upright picture shows at (x, y).
      int sx = x, sy = y;
      // For 6, a 4x2 source gives a 2x4 result; its (0, 0) takes source (0, 1), the bottom-left
      // pixel, which is a quarter turn clockwise.
      switch (o) {
        case 2:
          sx = w - 1 - x;
          break;
        case 3:
          sx = w - 1 - x, sy = h - 1 - y;
          break;
        case 4:
          sy = h - 1 - y;
          break;
        case 5:
          sx = y, sy = x;
          break;
        case 6:
          sx = y, sy = h - 1 - x;
          break;
        case 7:
          sx = w - 1 - y, sy = h - 1 - x;
          break;
        case 8:
          sx = w - 1 - y, sy = x;
          break;
      }
      // Source rows are indexed with the source width w, not the result's width.
      const uint8_t* from = &picture.rgba[4 * (size_t{static_cast<size_t>(sy)} * w + sx)];
      std::copy_n(from, 4, &upright.rgba[4 * (size_t{static_cast<size_t>(y)} * upright.width + x)]);
    }
  return upright;
}

}  // namespace logo_import

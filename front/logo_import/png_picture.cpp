// PNG through libpng's simplified API, which turns every colour type and
// depth (palette, grey, 16-bit, tRNS) into 8-bit RGBA.
#include <png.h>

#include <memory>

#include "front/logo_import/picture_reader.h"

namespace logo_import {

Picture ReadPngPicture(const std::string& path) {
  // Zeroed and versioned before begin_read, as libpng's simplified API requires.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  // Frees libpng's state on every exit, including each throw below.
  std::unique_ptr<png_image, void (*)(png_image*)> guard(&image, png_image_free);
  if (!png_image_begin_read_from_file(&image, path.c_str()))
    throw ImportError(path + ": not a readable PNG picture (" + image.message + ")");
  // Checked before allocating; the product is taken in 64 bits so two large sides cannot overflow
  // it.
  if (image.width == 0 || image.height == 0 || image.width > kMaxPictureSide ||
      image.height > kMaxPictureSide || int64_t{image.width} * image.height > kMaxPicturePixels)
    throw ImportError(path + ": the picture is " + std::to_string(image.width) + "x" +
                      std::to_string(image.height) + "; at most " +
                      std::to_string(kMaxPictureSide) + " pixels a side are read");
  // Set after begin_read so PNG_IMAGE_SIZE counts 4 bytes a pixel, 8-bit RGBA.
  image.format = PNG_FORMAT_RGBA;
  Picture picture;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.file_width = picture.width;
  picture.file_height = picture.height;
  picture.rgba.resize(PNG_IMAGE_SIZE(image));
  // Stride 0 packs rows at width × 4 bytes; no background or colormap is given.
  if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr))
    throw ImportError(path + ": the PNG picture is broken (" + image.message + ")");
  return picture;
}

}  // namespace logo_import

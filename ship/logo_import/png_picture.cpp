// PNG through libpng's simplified API, which turns every colour type and
// depth (palette, grey, 16-bit, tRNS) into 8-bit RGBA. The simplified API
// skips the eXIf chunk, so the chunks before the image data are walked here
// for it.
#include <png.h>

#include <fstream>
#include <memory>

#include "ship/logo_import/exif_orientation.h"
#include "ship/logo_import/picture_reader.h"

namespace logo_import {

namespace {

uint32_t BigEndian(const unsigned char* bytes) {
  return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

// The orientation in the file's eXIf chunk (a TIFF structure, as in a JPEG's
// APP1 after its "Exif\0\0"), or 1. Reads chunk headers up to the first
// IDAT; libpng checks the file itself.
int PngOrientation(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  file.seekg(8);  // the signature
  unsigned char head[8];
  while (file.read(reinterpret_cast<char*>(head), sizeof head)) {
    const uint32_t length = BigEndian(head);
    const std::string type(reinterpret_cast<char*>(head + 4), 4);
    if (type == "IDAT" || length > 0x10000) return 1;  // EXIF lives in one 64 KB block
    if (type == "eXIf") {
      std::vector<uint8_t> exif{'E', 'x', 'i', 'f', 0, 0};
      exif.resize(6 + length);
      if (!file.read(reinterpret_cast<char*>(&exif[6]), length)) return 1;
      return ExifOrientation(exif.data(), exif.size());
    }
    file.seekg(length + 4, std::ios::cur);  // the data and its CRC
  }
  return 1;
}

}  // namespace

Picture ReadPngPicture(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  std::unique_ptr<png_image, void (*)(png_image*)> guard(&image, png_image_free);
  if (!png_image_begin_read_from_file(&image, path.c_str()))
    throw ImportError(path + ": not a readable PNG picture (" + image.message + ")");
  if (image.width == 0 || image.height == 0 || image.width > kMaxPictureSide ||
      image.height > kMaxPictureSide || int64_t{image.width} * image.height > kMaxPicturePixels)
    throw ImportError(path + ": the picture is " + std::to_string(image.width) + "x" +
                      std::to_string(image.height) + "; at most " +
                      std::to_string(kMaxPictureSide) + " pixels a side are read");
  image.format = PNG_FORMAT_RGBA;
  Picture picture;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.file_width = picture.width;
  picture.file_height = picture.height;
  picture.orientation = PngOrientation(path);
  picture.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr))
    throw ImportError(path + ": the PNG picture is broken (" + image.message + ")");
  return picture;
}

}  // namespace logo_import

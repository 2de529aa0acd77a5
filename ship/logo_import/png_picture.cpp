// PNG through libpng's simplified API, which turns every colour type and
// depth (palette, grey, 16-bit, tRNS) into 8-bit RGBA. The simplified API
// skips the eXIf chunk and sets no bounds of libpng's own, so the chunks
// before the image data are walked here for it and checked against the file.
#include <png.h>

#include <memory>

#include "ship/logo_import/exif_orientation.h"
#include "ship/logo_import/picture_reader.h"

namespace logo_import {

namespace {

uint32_t BigEndian(const unsigned char* bytes) {
  return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

// What the chunks before the image data say: whether each lies within the
// file (libpng takes an ancillary chunk's length at its word and allocates
// it), and the orientation in the eXIf chunk (a TIFF structure, as in a
// JPEG's APP1 after its "Exif\0\0"), or 1.
struct Chunks {
  bool within_file = true;
  int orientation = 1;
};

Chunks WalkChunks(std::string_view bytes) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  Chunks chunks;
  for (size_t at = 8; at + 8 <= bytes.size();) {
    const uint32_t length = BigEndian(data + at);
    const std::string_view type = bytes.substr(at + 4, 4);
    if (bytes.size() - at - 8 < length) {
      chunks.within_file = false;
      break;
    }
    if (type == "IDAT") break;
    if (type == "eXIf" && length <= 0x10000) {  // EXIF lives in one 64 KB block
      std::vector<uint8_t> exif{'E', 'x', 'i', 'f', 0, 0};
      exif.insert(exif.end(), data + at + 8, data + at + 8 + length);
      chunks.orientation = ExifOrientation(exif.data(), exif.size());
    }
    at += 12 + size_t{length};  // the length, type, data and CRC
  }
  return chunks;
}

// The bytes of image data a picture of the size and format in the header
// (IHDR) holds before compression: every row with its filter byte.
int64_t RawBytes(std::string_view bytes) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const int64_t width = BigEndian(data + 16), height = BigEndian(data + 20);
  const int depth = data[24], colour_type = data[25];
  const int channels = colour_type == 2 ? 3 : colour_type == 4 ? 2 : colour_type == 6 ? 4 : 1;
  return height * (1 + (width * channels * depth + 7) / 8);
}

// Deflate packs at most 258 bytes into two bits, so compressed data never
// holds more than 1032 times its size; a file far shorter than that for the
// size its header claims is cut off or lies.
constexpr int64_t kMaxInflation = 1032;

}  // namespace

Picture ReadPngPicture(const std::string& path, std::string_view bytes) {
  const Chunks chunks = WalkChunks(bytes);
  if (!chunks.within_file)
    throw ImportError(path + ": the PNG picture is broken (a chunk runs past the end of the file)");
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  std::unique_ptr<png_image, void (*)(png_image*)> guard(&image, png_image_free);
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
    throw ImportError(path + ": not a readable PNG picture (" + image.message + ")");
  if (!SizeWithinLimits(image.width, image.height)) RefuseSize(path, image.width, image.height);
  if (RawBytes(bytes) > kMaxInflation * static_cast<int64_t>(bytes.size()))
    throw ImportError(path + ": the PNG picture is broken (" + std::to_string(bytes.size()) +
                      " bytes cannot hold a " + std::to_string(image.width) + "x" +
                      std::to_string(image.height) + " picture: the file is cut off)");
  image.format = PNG_FORMAT_RGBA;
  Picture picture;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.file_width = picture.width;
  picture.file_height = picture.height;
  picture.orientation = chunks.orientation;
  picture.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr))
    throw ImportError(path + ": the PNG picture is broken (" + image.message + ")");
  return picture;
}

}  // namespace logo_import

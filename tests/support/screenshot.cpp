/*
 * Reads an 8-bit PNG through libpng into a Screenshot. For palette images it keeps each pixel's
 * index along with its colour. Grey and RGB images are widened to RGB with alpha removed. Errors
 * inside libpng come back through setjmp as a false result with a message.
 */
#include "tests/support/screenshot.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace testsupport {
namespace {

// Indexed rows stay indices; everything else is turned into 8-bit RGB.
void ReadPixels(png_structp png, png_infop info, Screenshot& screenshot) {
  screenshot.width = static_cast<int>(png_get_image_width(png, info));
  screenshot.height = static_cast<int>(png_get_image_height(png, info));
  size_t count = static_cast<size_t>(screenshot.width) * screenshot.height;
  bool indexed = png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE;
  if (!indexed) {
    // These transforms apply only after png_read_update_info, which also updates the row byte
    // count used for the buffer below.
    png_set_strip_alpha(png);
    png_set_gray_to_rgb(png);
    png_read_update_info(png, info);
  }
  std::vector<uint8_t> row(png_get_rowbytes(png, info));
  png_colorp palette = nullptr;
  int entries = 0;
  // Only palette images have a PLTE chunk to look up colours in.
  if (indexed) png_get_PLTE(png, info, &palette, &entries);
  screenshot.colours.assign(count, Rgb{});
  if (indexed) screenshot.indices.assign(count, 0);
  for (int y = 0; y < screenshot.height; ++y) {
    png_read_row(png, row.data(), nullptr);
    for (int x = 0; x < screenshot.width; ++x) {
      size_t pixel = screenshot.Pixel(x, y);
      if (!indexed) {
        screenshot.colours[pixel] = {row[3 * x], row[3 * x + 1], row[3 * x + 2]};
        continue;
      }
      screenshot.indices[pixel] = row[x];
      // An index past the palette's entries leaves the pixel black, though its index is still
      // kept.
      if (row[x] < entries) {
        const png_color& c = palette[row[x]];
        screenshot.colours[pixel] = {c.red, c.green, c.blue};
      }
    }
  }
}

}  // namespace

bool ReadScreenshot(const std::string& path, Screenshot& screenshot, std::string& error) {
  // fclose runs on every return path, including the longjmp error path.
  std::unique_ptr<FILE, int (*)(FILE*)> file(fopen(path.c_str(), "rb"), fclose);
  if (!file) {
    error = "cannot open " + path;
    return false;
  }
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng longjmps here on any read error; the read structs are freed and `screenshot` may be
  // partly filled.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    error = path + " is not a readable PNG";
    return false;
  }
  png_init_io(png, file.get());
  png_read_info(png, info);
  // Other bit depths are refused; 8-bit palette rows then hold one index byte per pixel, which is
  // what ReadPixels indexes.
  bool eight_bit = png_get_bit_depth(png, info) == 8;
  if (eight_bit) ReadPixels(png, info, screenshot);
  // Freed on both paths before the result is reported.
  png_destroy_read_struct(&png, &info, nullptr);
  if (!eight_bit) error = path + " is not an 8-bit PNG";
  return eight_bit;
}

}  // namespace testsupport

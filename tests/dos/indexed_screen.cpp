/*
 * Reads an 8-bit palette PNG with libpng into an IndexedScreen. Errors inside libpng longjmp back
 * to the setjmp point, which frees the read structures and reports the file as unreadable. The
 * FILE is closed by its unique_ptr on every return. The screen is filled only when the header says
 * palette at depth 8; any other PNG is refused after the header.
 */
#include "tests/dos/indexed_screen.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace dostest {

bool ReadIndexedScreen(const std::string& path, IndexedScreen& screen, std::string& error) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(fopen(path.c_str(), "rb"), fclose);
  if (!file) {
    error = "cannot open " + path;
    return false;
  }
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // A failure in png_read_row also lands here, after width, height and palette were set, so the
  // screen may be partly filled when false is returned.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    error = path + " is not a readable PNG";
    return false;
  }
  png_init_io(png, file.get());
  png_read_info(png, info);
  bool indexed =
      png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE && png_get_bit_depth(png, info) == 8;
  if (indexed) {
    screen.width = static_cast<int>(png_get_image_width(png, info));
    screen.height = static_cast<int>(png_get_image_height(png, info));
    png_colorp colours = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &colours, &count);
    // Cleared first so that entries past count stay black, as the header promises.
    screen.palette = {};
    for (int i = 0; i < count; ++i) {
      screen.palette[i] = {colours[i].red, colours[i].green, colours[i].blue};
    }
    // Sized before reading: with palette at depth 8 and no transforms set, each png_read_row
    // writes exactly width bytes into its own row.
    screen.pixels.assign(static_cast<size_t>(screen.width) * screen.height, 0);
    for (int y = 0; y < screen.height; ++y) {
      png_read_row(png, &screen.pixels[static_cast<size_t>(y) * screen.width], nullptr);
    }
  }
  png_destroy_read_struct(&png, &info, nullptr);
  if (!indexed) error = path + " is not an 8-bit indexed PNG";
  return indexed;
}

}  // namespace dostest

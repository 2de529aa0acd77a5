#include "host/capture/png_encoder.h"

#include <png.h>

#include <csetjmp>
#include <vector>

namespace host {

namespace {

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), length);
}
void NoFlush(png_structp) {}

// libpng's own handlers print to standard error; a failure here is told by
// the empty result instead.
void Fail(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}
void IgnoreWarning(png_structp, png_const_charp) {}

}  // namespace

std::string EncodeIndexedPng(const pack::IndexedImage& image) {
  // Built before setjmp, so that a longjmp of libpng skips no destructor.
  std::string bytes;
  std::vector<png_color> colours;
  for (const pack::Rgb& c : image.palette) colours.push_back({c[0], c[1], c[2]});
  png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, IgnoreWarning);
  png_infop info = png_create_info_struct(writer);
  if (setjmp(png_jmpbuf(writer))) {
    png_destroy_write_struct(&writer, &info);
    return "";
  }
  png_set_write_fn(writer, &bytes, AppendBytes, NoFlush);
  png_set_IHDR(writer, info, image.width, image.height, 8, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(writer, info, colours.data(), static_cast<int>(colours.size()));
  png_write_info(writer, info);
  for (int y = 0; y < image.height; ++y)
    png_write_row(writer, &image.pixels[size_t(y) * image.width]);
  png_write_end(writer, nullptr);
  png_destroy_write_struct(&writer, &info);
  return bytes;
}

}  // namespace host

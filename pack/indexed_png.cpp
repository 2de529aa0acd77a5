#include "pack/indexed_png.h"

#include <png.h>

#include <cstdio>
#include <memory>

#include "pack/content_error.h"

namespace pack {

namespace {

struct FileCloser {
  void operator()(FILE* f) const { fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// Reads into objects owned by the caller, so that nothing this function keeps
// changes between setjmp and a longjmp of libpng.
enum class ReadResult { kOk, kBroken, kNotIndexed };

// libpng's own handlers print to stderr; these keep its message for ours.
void KeepError(png_structp png, png_const_charp message) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = message;
  png_longjmp(png, 1);
}
void IgnoreWarning(png_structp, png_const_charp) {}

ReadResult ReadInto(FILE* file, IndexedImage& image, std::vector<png_bytep>& rows,
                    std::string& error) {
  png_structp reader =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, KeepError, IgnoreWarning);
  png_infop info = png_create_info_struct(reader);
  if (setjmp(png_jmpbuf(reader))) {
    png_destroy_read_struct(&reader, &info, nullptr);
    return ReadResult::kBroken;
  }
  png_init_io(reader, file);
  png_read_info(reader, info);
  if (png_get_color_type(reader, info) != PNG_COLOR_TYPE_PALETTE) {
    png_destroy_read_struct(&reader, &info, nullptr);
    return ReadResult::kNotIndexed;
  }
  png_set_packing(reader);  // 1, 2 and 4 bit indices become bytes
  png_read_update_info(reader, info);
  image.width = static_cast<int>(png_get_image_width(reader, info));
  image.height = static_cast<int>(png_get_image_height(reader, info));
  png_colorp colours = nullptr;
  int count = 0;
  png_get_PLTE(reader, info, &colours, &count);
  for (int i = 0; i < count; ++i)
    image.palette.push_back({colours[i].red, colours[i].green, colours[i].blue});
  image.pixels.resize(static_cast<size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) rows.push_back(&image.pixels[size_t(y) * image.width]);
  png_read_image(reader, rows.data());
  png_read_end(reader, nullptr);
  png_destroy_read_struct(&reader, &info, nullptr);
  return ReadResult::kOk;
}

}  // namespace

IndexedImage ReadIndexedPng(const std::string& path, const std::string& shown_name) {
  File file(fopen(path.c_str(), "rb"));
  if (!file) throw ContentError(shown_name, 0, "cannot open the file");
  IndexedImage image;
  std::vector<png_bytep> rows;
  std::string error;
  switch (ReadInto(file.get(), image, rows, error)) {
    case ReadResult::kBroken:
      throw ContentError(shown_name, 0, "not a readable PNG file (" + error + ")");
    case ReadResult::kNotIndexed:
      throw ContentError(shown_name, 0, "the logo must be an indexed (palette) PNG");
    case ReadResult::kOk:
      break;
  }
  return image;
}

namespace {

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), length);
}
void NoFlush(png_structp) {}

}  // namespace

std::string EncodeIndexedPng(const IndexedImage& image) {
  // Built before setjmp, so that a longjmp of libpng skips no destructor.
  std::string bytes;
  std::vector<png_color> colours;
  for (const Rgb& c : image.palette) colours.push_back({c[0], c[1], c[2]});
  png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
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

}  // namespace pack

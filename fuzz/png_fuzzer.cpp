// Any bytes as a pack's logo.png: the pack's PNG reader never crashes, never
// takes memory or time beyond what a 203x88 picture needs (libFuzzer's
// -rss_limit_mb and -timeout hold it to that), and whatever it reads is what
// libpng reads from the same bytes.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "pack/geometry.h"
#include "pack/indexed_png.h"

namespace {

[[noreturn]] void Finding(const std::string& what) {
  std::fprintf(stderr, "png_fuzzer: %s\n", what.c_str());
  std::abort();
}

struct Input {
  const uint8_t* data;
  size_t left;
};

void ReadBytes(png_structp png, png_bytep out, png_size_t length) {
  Input& input = *static_cast<Input*>(png_get_io_ptr(png));
  if (length > input.left) png_error(png, "the file ends early");
  std::memcpy(out, input.data, length);
  input.data += length;
  input.left -= length;
}

void Quiet(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}
void IgnoreWarning(png_structp, png_const_charp) {}

// libpng's reading of an indexed picture: false when it refuses the file.
// Nothing with a destructor is made after setjmp.
bool LibpngRead(const uint8_t* data, size_t size, pack::IndexedImage& image,
                std::vector<png_bytep>& rows) {
  Input input{data, size};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Quiet, IgnoreWarning);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_user_limits(png, pack::kLogoWidth, pack::kLogoHeight);
  png_set_read_fn(png, &input, ReadBytes);
  png_read_info(png, info);
  png_set_packing(png);
  png_read_update_info(png, info);
  png_colorp colours = nullptr;
  int count = 0;
  png_get_PLTE(png, info, &colours, &count);
  for (int i = 0; i < count; ++i)
    image.palette.push_back({colours[i].red, colours[i].green, colours[i].blue});
  for (int y = 0; y < image.height; ++y) rows.push_back(&image.pixels[size_t(y) * image.width]);
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  pack::ProblemList problems;
  std::optional<pack::IndexedImage> image;
  problems.Run("logo.png", [&](pack::FileProblems& file) {
    image = pack::DecodeIndexedPng(bytes, pack::kLogoWidth, pack::kLogoHeight, file);
  });
  if (image.has_value() == !problems.empty()) Finding("neither a picture nor one problem");
  if (!image) return 0;
  if (image->width != pack::kLogoWidth || image->height != pack::kLogoHeight ||
      image->pixels.size() != size_t(pack::kLogoWidth) * pack::kLogoHeight ||
      image->palette.empty() || image->palette.size() > 256)
    Finding("a picture of the wrong shape");
  pack::IndexedImage reference{
      pack::kLogoWidth, pack::kLogoHeight, std::vector<uint8_t>(image->pixels.size()), {}};
  std::vector<png_bytep> rows;
  if (LibpngRead(data, size, reference, rows) &&
      (reference.pixels != image->pixels || reference.palette != image->palette))
    Finding("read otherwise than libpng reads it");
  return 0;
}

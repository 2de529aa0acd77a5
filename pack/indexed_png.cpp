#include "pack/indexed_png.h"

#include <png.h>

#include <cstring>

namespace pack {

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Reads into objects owned by the caller, so that nothing this function keeps
// changes between setjmp and a longjmp of libpng.
enum class ReadResult { kOk, kBroken, kNotIndexed };

// libpng's own handlers print to stderr; these keep its message for ours.
void KeepError(png_structp png, png_const_charp message) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = message;
  png_longjmp(png, 1);
}
void IgnoreWarning(png_structp, png_const_charp) {}

// The bytes libpng has not read yet.
struct Input {
  std::string_view rest;
};

void ReadBytes(png_structp png, png_bytep data, png_size_t length) {
  Input& input = *static_cast<Input*>(png_get_io_ptr(png));
  if (length > input.rest.size()) png_error(png, "the file ends early");
  std::memcpy(data, input.rest.data(), length);
  input.rest.remove_prefix(length);
}

uint32_t BigEndian32(const unsigned char* bytes) {
  return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

ReadResult ReadInto(Input& input, uint32_t width, uint32_t height, IndexedImage& image,
                    std::vector<png_bytep>& rows, std::string& error) {
  png_structp reader =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, KeepError, IgnoreWarning);
  png_infop info = png_create_info_struct(reader);
  if (setjmp(png_jmpbuf(reader))) {
    png_destroy_read_struct(&reader, &info, nullptr);
    return ReadResult::kBroken;
  }
  // A file that lies about its size, or carries huge ancillary chunks, stops
  // at libpng's own limits rather than in memory.
  png_set_user_limits(reader, width, height);
  png_set_chunk_cache_max(reader, 64);
  png_set_chunk_malloc_max(reader, 256 * 1024);
  png_set_read_fn(reader, &input, ReadBytes);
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

std::optional<IndexedImage> DecodeIndexedPng(std::string_view bytes, int width, int height,
                                             FileProblems& problems) {
  // The signature and the header chunk, IHDR, come first in every PNG file:
  // 8 bytes, then the chunk's length (13), its type, the width and the height.
  const auto* head = reinterpret_cast<const unsigned char*>(bytes.data());
  if (bytes.size() < 24 || std::memcmp(head, kSignature, 8) != 0 ||
      std::memcmp(head + 12, "IHDR", 4) != 0) {
    problems.Add(0, "not a PNG file");
    return std::nullopt;
  }
  const uint32_t file_width = BigEndian32(head + 16);
  const uint32_t file_height = BigEndian32(head + 20);
  if (file_width != uint32_t(width) || file_height != uint32_t(height)) {
    problems.Add(0, "the picture is " + std::to_string(file_width) + "x" +
                        std::to_string(file_height) + "; it must be " + std::to_string(width) +
                        "x" + std::to_string(height));
    return std::nullopt;
  }
  Input input{bytes};
  IndexedImage image;
  std::vector<png_bytep> rows;
  std::string error;
  switch (ReadInto(input, file_width, file_height, image, rows, error)) {
    case ReadResult::kBroken:
      problems.Add(0, "not a readable PNG file (" + error + ")");
      return std::nullopt;
    case ReadResult::kNotIndexed:
      problems.Add(0, "the picture must be an indexed (palette) PNG");
      return std::nullopt;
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

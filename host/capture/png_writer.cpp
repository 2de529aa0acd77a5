#include "host/capture/png_writer.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>

#include "host/output/output_file.h"
#include "pack/dac_colour.h"

namespace host {
namespace {

// libpng reports errors by longjmp back into this function, so it holds no
// objects with destructors.
bool WritePng(const machine::FrameView& frame, std::FILE* file) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, frame.width, frame.height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[256];
  for (int i = 0; i < 256; ++i) {
    palette[i].red = pack::DacTo8Bit(frame.dac[i * 3]);
    palette[i].green = pack::DacTo8Bit(frame.dac[i * 3 + 1]);
    palette[i].blue = pack::DacTo8Bit(frame.dac[i * 3 + 2]);
  }
  png_set_PLTE(png, info, palette, 256);
  png_write_info(png, info);
  for (int y = 0; y < frame.height; ++y) {
    png_write_row(png, frame.pixels + static_cast<size_t>(y) * frame.width);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool SaveIndexedPng(const machine::FrameView& frame, const std::string& path, std::string& error) {
  std::unique_ptr<OutputFile> out = OutputFile::Create(path, error);
  if (out == nullptr) return false;
  if (!WritePng(frame, out->file())) {
    error = WriteError(path);
    return false;
  }
  return out->Commit(error);
}

}  // namespace host

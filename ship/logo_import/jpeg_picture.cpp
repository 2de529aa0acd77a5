// JPEG through libjpeg(-turbo): grey, YCbCr and RGB into RGBA, CMYK and YCCK
// converted here; the APP1 marker kept for the EXIF orientation.
// jpeglib.h needs FILE and size_t declared before it.
#include <stddef.h>
#include <stdio.h>

#include <jpeglib.h>
#include <setjmp.h>

#include <cstring>
#include <memory>

#include "ship/logo_import/exif_orientation.h"
#include "ship/logo_import/picture_reader.h"

namespace logo_import {

namespace {

struct ErrorManager {
  jpeg_error_mgr base;
  jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void ExitWithMessage(j_common_ptr info) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  info->err->format_message(info, errors->message);
  longjmp(errors->jump, 1);
}

// Warnings (a corrupt but decodable stream) do not stop the import.
void IgnoreMessage(j_common_ptr, int) {}

struct FileCloser {
  void operator()(FILE* file) const { fclose(file); }
};

int OrientationOf(const jpeg_decompress_struct& info) {
  for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next)
    if (marker->marker == JPEG_APP0 + 1 && marker->data_length > 6 &&
        std::memcmp(marker->data, "Exif\0\0", 6) == 0)
      return ExifOrientation(marker->data, marker->data_length);
  return 1;
}

// Decodes into picture; returns false with errors.message set on failure.
// Nothing with a destructor lives in this frame, so longjmp skips none.
bool Decode(FILE* file, int min_side, ErrorManager& errors, jpeg_decompress_struct& info,
            Picture& picture, std::string& limit) {
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = ExitWithMessage;
  errors.base.emit_message = IgnoreMessage;
  if (setjmp(errors.jump)) return false;
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
  jpeg_read_header(&info, TRUE);
  if (info.image_width > kMaxPictureSide || info.image_height > kMaxPictureSide ||
      int64_t{info.image_width} * info.image_height > kMaxPicturePixels) {
    limit = std::to_string(info.image_width) + "x" + std::to_string(info.image_height);
    return false;
  }
  picture.orientation = OrientationOf(info);
  picture.file_width = static_cast<int>(info.image_width);
  picture.file_height = static_cast<int>(info.image_height);
  // The DCT scales by 1/2, 1/4 or 1/8 almost for free.
  info.scale_num = 1;
  info.scale_denom = 1;
  while (info.scale_denom < 8 &&
         info.image_width / (info.scale_denom * 2) >= JDIMENSION(min_side) &&
         info.image_height / (info.scale_denom * 2) >= JDIMENSION(min_side))
    info.scale_denom *= 2;
  bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  picture.width = static_cast<int>(info.output_width);
  picture.height = static_cast<int>(info.output_height);
  picture.rgba.resize(size_t{4} * info.output_width * info.output_height);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = &picture.rgba[size_t{4} * info.output_width * info.output_scanline];
    jpeg_read_scanlines(&info, &row, 1);
  }
  if (cmyk) {
    // Adobe's CMYK JPEGs store the inks inverted (0 is full ink).
    bool inverted = info.saw_Adobe_marker;
    for (size_t i = 0; i < picture.rgba.size(); i += 4) {
      int k = inverted ? picture.rgba[i + 3] : 255 - picture.rgba[i + 3];
      for (int c = 0; c < 3; ++c) {
        int ink = inverted ? picture.rgba[i + c] : 255 - picture.rgba[i + c];
        picture.rgba[i + c] = static_cast<uint8_t>((ink * k + 127) / 255);
      }
      picture.rgba[i + 3] = 255;
    }
  }
  jpeg_finish_decompress(&info);
  return true;
}

}  // namespace

Picture ReadJpegPicture(const std::string& path, int min_side) {
  std::unique_ptr<FILE, FileCloser> file(fopen(path.c_str(), "rb"));
  if (!file) throw ImportError(path + ": cannot read the file: " + strerror(errno), true);
  ErrorManager errors{};
  jpeg_decompress_struct info{};
  Picture picture;
  std::string limit;
  bool decoded = Decode(file.get(), min_side, errors, info, picture, limit);
  jpeg_destroy_decompress(&info);
  if (!limit.empty())
    throw ImportError(path + ": the picture is " + limit + "; at most " +
                      std::to_string(kMaxPictureSide) + " pixels a side are read");
  if (!decoded) throw ImportError(path + ": the JPEG picture is broken (" + errors.message + ")");
  return picture;
}

}  // namespace logo_import

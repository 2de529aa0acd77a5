// JPEG through libjpeg(-turbo): grey, YCbCr and RGB into RGBA, CMYK and YCCK
// converted here; the APP1 marker kept for the EXIF orientation.
// jpeglib.h needs FILE and size_t declared before it.
#include <stddef.h>
#include <stdio.h>

#include <jerror.h>
#include <jpeglib.h>
#include <setjmp.h>

#include <cstdio>
#include <cstring>
#include <string_view>

#include "ship/logo_import/exif_orientation.h"
#include "ship/logo_import/picture_reader.h"

namespace logo_import {

namespace {

// A progressive picture is sent in scans, each a pass over the whole
// picture; encoders use about ten. A file of thousands of tiny scans would
// cost minutes of work for nothing.
constexpr int kMaxScans = 100;

struct ErrorManager {
  jpeg_error_mgr base;
  jpeg_progress_mgr progress;
  jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void ExitWithMessage(j_common_ptr info) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  info->err->format_message(info, errors->message);
  longjmp(errors->jump, 1);
}

// Warnings of a stream that is corrupt but decodable (extra bytes before a
// marker) do not stop the import; a stream that ends early, whose rest
// libjpeg would fill with grey, or a progression that repeats its scans, do.
void StopOnMissingData(j_common_ptr info, int level) {
  const int code = info->err->msg_code;
  if (level < 0 &&
      (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER || code == JWRN_BOGUS_PROGRESSION))
    ExitWithMessage(info);
}

void LimitScans(j_common_ptr info) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxScans) {
    std::snprintf(errors->message, sizeof errors->message, "more than %d scans", kMaxScans);
    longjmp(errors->jump, 1);
  }
}

// Each 8x8 block of the first component costs at least one bit of Huffman
// code (its DC difference) in any sequential or progressive picture; a file
// shorter than that for the size its header claims is cut off or lies.
bool FileCanHold(const jpeg_decompress_struct& info, size_t file_bytes) {
  if (info.arith_code) return true;  // arithmetic coding has no such floor
  const uint64_t blocks = uint64_t{(info.image_width + 7) / 8} * ((info.image_height + 7) / 8);
  return blocks <= uint64_t{file_bytes} * 8;
}

int OrientationOf(const jpeg_decompress_struct& info) {
  for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next)
    if (marker->marker == JPEG_APP0 + 1 && marker->data_length > 6 &&
        std::memcmp(marker->data, "Exif\0\0", 6) == 0)
      return ExifOrientation(marker->data, marker->data_length);
  return 1;
}

// Decodes into picture; returns false with errors.message set on failure.
// Nothing with a destructor lives in this frame, so longjmp skips none.
enum class Outcome { kDecoded, kBroken, kTooLarge, kCutOff };

Outcome Decode(std::string_view bytes, int min_side, ErrorManager& errors,
               jpeg_decompress_struct& info, Picture& picture) {
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = ExitWithMessage;
  errors.base.emit_message = StopOnMissingData;
  errors.progress.progress_monitor = LimitScans;
  if (setjmp(errors.jump)) return Outcome::kBroken;
  jpeg_create_decompress(&info);
  info.progress = &errors.progress;
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
  jpeg_read_header(&info, TRUE);
  picture.file_width = static_cast<int>(info.image_width);
  picture.file_height = static_cast<int>(info.image_height);
  if (!SizeWithinLimits(info.image_width, info.image_height)) return Outcome::kTooLarge;
  if (!FileCanHold(info, bytes.size())) return Outcome::kCutOff;
  picture.orientation = OrientationOf(info);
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
  return Outcome::kDecoded;
}

}  // namespace

Picture ReadJpegPicture(const std::string& path, std::string_view bytes, int min_side) {
  ErrorManager errors{};
  jpeg_decompress_struct info{};
  Picture picture;
  const Outcome outcome = Decode(bytes, min_side, errors, info, picture);
  jpeg_destroy_decompress(&info);
  switch (outcome) {
    case Outcome::kDecoded:
      return picture;
    case Outcome::kTooLarge:
      RefuseSize(path, picture.file_width, picture.file_height);
    case Outcome::kCutOff:
      throw ImportError(path + ": the JPEG picture is broken (" + std::to_string(bytes.size()) +
                        " bytes cannot hold a " + std::to_string(picture.file_width) + "x" +
                        std::to_string(picture.file_height) + " picture: the file is cut off)");
    case Outcome::kBroken:
      break;
  }
  throw ImportError(path + ": the JPEG picture is broken (" + errors.message + ")");
}

}  // namespace logo_import

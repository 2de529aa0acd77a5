/*
 * Reads a picture file through ReadRegularFile, turning each failed outcome into an ImportError
 * that names the path, then chooses a decoder by the file's leading bytes. SizeWithinLimits and
 * RefuseSize are the shared size check and refusal that a decoder calls once its header gives
 * width and height.
 */
#include "ship/logo_import/picture_reader.h"

#include <cerrno>
#include <cstring>

#include "ship/regular_file.h"

namespace logo_import {

namespace {

// The file as it is when opened, when it is a regular file within the size
// limit.
std::string ReadFile(const std::string& path) {
  ship::RegularFile file = ship::ReadRegularFile(path, kMaxPictureFileBytes);
  switch (file.outcome) {
    case ship::ReadOutcome::kRead:
      break;
    case ship::ReadOutcome::kNotAFile:
      // A folder is reported through the EISDIR error text, like any other read failure; a pipe,
      // socket or device is named by its kind instead.
      if (file.kind != "a folder") throw ImportError(path + ": " + file.kind + ", not a picture");
      file.error_number = EISDIR;
      [[fallthrough]];
    case ship::ReadOutcome::kMissing:
    case ship::ReadOutcome::kFailed:
      throw ImportError(path + ": cannot read the file: " + strerror(file.error_number), true);
    case ship::ReadOutcome::kTooLarge:
      // Shifting by 20 gives whole MiB, rounded down.
      throw ImportError(path + ": the file is " + std::to_string(file.size) +
                        " bytes; a picture file holds at most " +
                        std::to_string(kMaxPictureFileBytes >> 20) + " MiB");
  }
  return std::move(file.bytes);
}

}  // namespace

bool SizeWithinLimits(int64_t width, int64_t height) {
  // The && chain stops at the first failed test, so the product is only formed once both sides are
  // known to be positive and at most kMaxPictureSide.
  return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         width * height <= kMaxPicturePixels;
}

void RefuseSize(const std::string& path, int64_t width, int64_t height) {
  throw ImportError(path + ": the picture is " + std::to_string(width) + "x" +
                    std::to_string(height) + "; at most " + std::to_string(kMaxPictureSide) +
                    " pixels a side and " + std::to_string(kMaxPicturePixels / 1000000) +
                    " million in all are read");
}

Picture ReadPicture(const std::string& path, int min_side) {
  return DecodePicture(path, ReadFile(path), min_side);
}

Picture DecodePicture(const std::string& path, std::string_view bytes, int min_side) {
  // Eight bytes is the length of the PNG signature, the longest prefix tested below.
  if (bytes.size() < 8) throw ImportError(path + ": the file is too short for a picture");
  if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return ReadPngPicture(path, bytes);
  // Only the JPEG decoder takes min_side, since only it can shrink while decoding.
  if (bytes.starts_with("\xff\xd8\xff")) return ReadJpegPicture(path, bytes, min_side);
  throw ImportError(path + ": not a PNG or JPEG picture");
}

}  // namespace logo_import

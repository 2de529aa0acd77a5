// A picture as read from a file: 8-bit RGBA, row by row, top row first.
#pragma once

#include <stdint.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace logo_import {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // 4 bytes a pixel
  int orientation = 1;        // the EXIF orientation tag the file carried (1: none)
  int file_width = 0;         // the size the file states, before any shrinking while
  int file_height = 0;        // decoding
};

// A picture that cannot be read or used; the message names the file. Thrown
// inside this library only: ImportLogo turns it into its status and reason.
class ImportError : public std::runtime_error {
 public:
  // unreadable: the file is missing or cannot be read at all, as opposed
  // to one that is read but is no usable picture.
  explicit ImportError(const std::string& message, bool unreadable = false)
      : std::runtime_error(message), unreadable_(unreadable) {}
  bool unreadable() const { return unreadable_; }

 private:
  bool unreadable_;
};

// Pictures larger than this on either side, or in all, are refused before
// they are decoded: a logo needs only 203x88, and a hostile header may claim
// anything. Files larger than this are refused before they are read.
inline constexpr int kMaxPictureSide = 16384;
inline constexpr int64_t kMaxPicturePixels = 64 * 1000 * 1000;
inline constexpr int64_t kMaxPictureFileBytes = 64 * 1024 * 1024;

}  // namespace logo_import

#include "ship/logo_import/picture_reader.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace logo_import {

Picture ReadPicture(const std::string& path, int min_side) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw ImportError(path + ": cannot read the file: " + strerror(errno), true);
  char head[8] = {};
  if (!file.read(head, sizeof head)) {
    if (file.bad() || errno == EISDIR)
      throw ImportError(path + ": cannot read the file: " + strerror(errno), true);
    throw ImportError(path + ": the file is too short for a picture");
  }
  if (std::memcmp(head, "\x89PNG\r\n\x1a\n", 8) == 0) return ReadPngPicture(path);
  if (std::memcmp(head, "\xff\xd8\xff", 3) == 0) return ReadJpegPicture(path, min_side);
  throw ImportError(path + ": not a PNG or JPEG picture");
}

}  // namespace logo_import

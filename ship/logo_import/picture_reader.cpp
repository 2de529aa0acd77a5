#include "ship/logo_import/picture_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace logo_import {

namespace {

[[noreturn]] void Unreadable(const std::string& path) {
  throw ImportError(path + ": cannot read the file: " + strerror(errno), true);
}

const char* KindOf(mode_t mode) {
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a regular file";
}

// A descriptor closed when it goes out of scope.
struct OpenFile {
  int fd;
  ~OpenFile() {
    if (fd >= 0) close(fd);
  }
};

// The file as it is when opened, when it is a regular file within the size
// limit. Opened without waiting, so that a pipe is refused, not waited on.
std::string ReadFile(const std::string& path) {
  const OpenFile file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  struct stat status;
  if (file.fd < 0 || fstat(file.fd, &status) != 0) Unreadable(path);
  if (S_ISDIR(status.st_mode)) {
    errno = EISDIR;
    Unreadable(path);
  }
  if (!S_ISREG(status.st_mode))
    throw ImportError(path + ": " + KindOf(status.st_mode) + ", not a picture");
  if (status.st_size > kMaxPictureFileBytes)
    throw ImportError(path + ": the file is " + std::to_string(status.st_size) +
                      " bytes; a picture file holds at most " +
                      std::to_string(kMaxPictureFileBytes >> 20) + " MiB");
  std::string bytes(static_cast<size_t>(status.st_size), '\0');
  size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = read(file.fd, bytes.data() + got, bytes.size() - got);
    if (n < 0) Unreadable(path);
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  bytes.resize(got);
  return bytes;
}

}  // namespace

bool SizeWithinLimits(int64_t width, int64_t height) {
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
  const std::string bytes = ReadFile(path);
  if (bytes.size() < 8) throw ImportError(path + ": the file is too short for a picture");
  if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return ReadPngPicture(path, bytes);
  if (bytes.starts_with("\xff\xd8\xff")) return ReadJpegPicture(path, bytes, min_side);
  throw ImportError(path + ": not a PNG or JPEG picture");
}

}  // namespace logo_import

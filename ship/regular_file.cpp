/*
 * Opens the path first and runs fstat on that descriptor, so the type and size checked are those
 * of the file actually read. O_NONBLOCK keeps the open of a FIFO from waiting for a writer.
 * OpenFile closes the descriptor on every return.
 */
#include "ship/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace ship {

namespace {

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  // Any other type that is not regular is named a device.
  return "a device";
}

// A descriptor closed when it goes out of scope.
struct OpenFile {
  int fd;
  ~OpenFile() {
    if (fd >= 0) close(fd);
  }
};

}  // namespace

RegularFile ReadRegularFile(const std::filesystem::path& path, std::uintmax_t max_bytes) {
  RegularFile file;
  const OpenFile open_file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  struct stat status;
  if (open_file.fd < 0 || fstat(open_file.fd, &status) != 0) {
    file.error_number = errno;
    // ENOTDIR, where a component of the path is a file, counts as missing.
    file.outcome =
        errno == ENOENT || errno == ENOTDIR ? ReadOutcome::kMissing : ReadOutcome::kFailed;
    return file;
  }
  if (!S_ISREG(status.st_mode)) {
    file.kind = KindOf(status.st_mode);
    file.outcome = ReadOutcome::kNotAFile;
    return file;
  }
  file.size = static_cast<std::uintmax_t>(status.st_size);
  // Checked before the buffer is allocated.
  if (file.size > max_bytes) {
    file.outcome = ReadOutcome::kTooLarge;
    return file;
  }
  file.bytes.resize(file.size);
  size_t got = 0;
  while (got < file.bytes.size()) {
    // read may return fewer bytes than asked for, so it is repeated until the size is reached.
    const ssize_t n = read(open_file.fd, file.bytes.data() + got, file.bytes.size() - got);
    if (n < 0) {
      file.error_number = errno;
      // outcome keeps its default kFailed.
      return file;
    }
    // A file that shrank after fstat ends early, and the resize below drops the unread tail.
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  file.bytes.resize(got);
  file.outcome = ReadOutcome::kRead;
  return file;
}

}  // namespace ship

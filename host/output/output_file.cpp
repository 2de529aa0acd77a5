#include "host/output/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

namespace host {
namespace {

namespace fs = std::filesystem;

// As many links as the kernel follows before it gives up (ELOOP).
constexpr int kMaxLinks = 40;

enum class Kind { kRegular, kStream, kFolder };

struct Target {
  Kind kind;
  std::string path;  // the file itself, links followed; for a stream, as given
  mode_t mode;       // permission bits the finished file gets
};

std::string Refusal(const std::string& path, int error_number) {
  errno = error_number;
  return WriteError(path);
}

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// The name a chain of links ends at when nothing is there yet (a dangling
// link names the file to create), or path itself.
std::optional<std::string> EndOfLinks(const std::string& path, std::string& error) {
  fs::path at(path);
  for (int links = 0;; ++links) {
    struct stat status;
    if (lstat(at.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return at.string();
    if (links == kMaxLinks) {
      error = Refusal(path, ELOOP);
      return std::nullopt;
    }
    std::error_code ec;
    const fs::path next = fs::read_symlink(at, ec);
    if (ec) {
      error = Refusal(path, ec.value());
      return std::nullopt;
    }
    at = next.is_absolute() ? next : at.parent_path() / next;
  }
}

// What path names, by what the file at the end of its links is. The kernel
// follows the links of a stream itself (also /dev/stdout's, which end at no
// file name); a regular file is renamed over where it really lies.
std::optional<Target> Classify(const std::string& path, std::string& error) {
  if (path.empty()) {
    error = Refusal(path, ENOENT);
    return std::nullopt;
  }
  struct stat status;
  if (stat(path.c_str(), &status) != 0) {
    if (errno != ENOENT) {
      error = WriteError(path);
      return std::nullopt;
    }
    std::optional<std::string> end = EndOfLinks(path, error);
    if (!end) return std::nullopt;
    if (!FolderOfOutputExists(*end, error)) {
      if (*end != path) error = Refusal(path, ENOENT);  // a link into a missing folder
      return std::nullopt;
    }
    return Target{Kind::kRegular, std::move(*end), NewFileMode()};
  }
  if (S_ISDIR(status.st_mode)) {
    error = Refusal(path, EISDIR);
    return std::nullopt;
  }
  if (!S_ISREG(status.st_mode)) return Target{Kind::kStream, path, 0};
  std::error_code ec;
  const fs::path real = fs::canonical(path, ec);
  if (ec) {
    error = Refusal(path, ec.value());
    return std::nullopt;
  }
  return Target{Kind::kRegular, real.string(), static_cast<mode_t>(status.st_mode & 07777)};
}

// A new file beside target: ".NAME.XXXXXX" in its folder, with mode.
std::FILE* CreateTemporary(const Target& target, std::string& temp_path) {
  const fs::path at(target.path);
  // Built in steps: GCC 12 takes a chain of string additions for an
  // overlapping copy (its bug 105329).
  std::string hidden = ".";
  hidden += at.filename().string();
  hidden += ".XXXXXX";
  const std::string name = (at.parent_path() / hidden).string();
  std::vector<char> chars(name.begin(), name.end());
  chars.push_back('\0');
  const int fd = mkstemp(chars.data());
  if (fd < 0) return nullptr;
  temp_path = chars.data();
  std::FILE* file = fchmod(fd, target.mode) == 0 ? fdopen(fd, "wb") : nullptr;
  if (file == nullptr) {
    const int saved = errno;
    close(fd);
    std::remove(temp_path.c_str());
    errno = saved;
  }
  return file;
}

std::FILE* OpenStream(const std::string& path) {
  // A reader that goes away is a failed write, reported as such, rather than
  // a silent end of the program.
  std::signal(SIGPIPE, SIG_IGN);
  const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  std::FILE* file = fdopen(fd, "wb");
  if (file == nullptr) {
    const int saved = errno;
    close(fd);
    errno = saved;
  }
  return file;
}

}  // namespace

std::string WriteError(const std::string& path) {
  return "cannot write " + path + ": " + std::strerror(errno);
}

bool FolderOfOutputExists(const std::string& path, std::string& error) {
  const fs::path folder = fs::path(path).parent_path();
  struct stat status;
  if (folder.empty() || stat(folder.c_str(), &status) == 0 || errno != ENOENT) return true;
  error = "cannot write " + path + ": the folder " + folder.string() + " does not exist";
  return false;
}

std::unique_ptr<OutputFile> OutputFile::Create(const std::string& path, std::string& error) {
  std::optional<Target> target = Classify(path, error);
  if (!target) return nullptr;
  std::string temp_path;
  std::FILE* file = target->kind == Kind::kStream ? OpenStream(target->path)
                                                  : CreateTemporary(*target, temp_path);
  if (file == nullptr) {
    error = WriteError(path);
    return nullptr;
  }
  return std::unique_ptr<OutputFile>(
      new OutputFile(path, std::move(target->path), std::move(temp_path), file));
}

OutputFile::OutputFile(std::string path, std::string target, std::string temp_path, std::FILE* file)
    : path_(std::move(path)),
      target_(std::move(target)),
      temp_path_(std::move(temp_path)),
      file_(file) {}

OutputFile::~OutputFile() {
  if (file_ != nullptr) std::fclose(file_);
  if (!committed_ && !temp_path_.empty()) std::remove(temp_path_.c_str());
}

bool OutputFile::Finish(std::string& error) {
  // A full disk may show only when the last buffer is written, or only when
  // the file reaches the disk: both are failed writes of this file.
  bool written = std::fflush(file_) == 0 && std::ferror(file_) == 0 &&
                 (temp_path_.empty() || fsync(fileno(file_)) == 0);
  const int write_error = errno;
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (!written || !closed) {
    if (!written) errno = write_error;
    error = WriteError(path_);
    return false;
  }
  return true;
}

bool OutputFile::PutInPlace(std::string& error) {
  if (!temp_path_.empty() && std::rename(temp_path_.c_str(), target_.c_str()) != 0) {
    error = WriteError(path_);
    return false;
  }
  committed_ = true;
  return true;
}

bool CheckWritable(const std::string& path, std::string& error) {
  std::optional<Target> target = Classify(path, error);
  if (!target) return false;
  if (target->kind == Kind::kStream) {
    if (access(path.c_str(), W_OK) == 0) return true;
    error = WriteError(path);
    return false;
  }
  std::string temp_path;
  std::FILE* file = CreateTemporary(*target, temp_path);
  if (file == nullptr) {
    error = WriteError(path);
    return false;
  }
  std::fclose(file);
  std::remove(temp_path.c_str());
  return true;
}

}  // namespace host

/*
 * Reads a pack from a disk folder whose canonical path is kept as the root. Open resolves and
 * checks the folder once. Read and HasFolder first look at the name without following a final
 * link, then Resolve canonicalizes it and refuses any result outside the root. Read opens the
 * resolved path and judges its type and size only by fstat on the open descriptor. Others lists a
 * folder's entries directly, without resolving them.
 */
#include "pack/pack_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace pack {

namespace fs = std::filesystem;

namespace {

// Closes a descriptor when it goes out of scope.
struct Descriptor {
  // -1 when open failed; the destructor then closes nothing.
  int fd;
  ~Descriptor() {
    if (fd >= 0) close(fd);
  }
};

// Compares whole path parts, so the root "/a/b" holds "/a/b/c" but not "/a/bc", which a string
// prefix test would accept; the root itself counts as inside.
bool IsInside(const fs::path& root, const fs::path& path) {
  auto [r, p] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
  return r == root.end();
}

}  // namespace

std::optional<PackFolder> PackFolder::Open(const fs::path& folder, std::string& error) {
  const std::string named = folder.string() + ": ";
  std::error_code failure;
  // canonical both resolves links and fails when the folder is missing, which is told apart from
  // other failures.
  fs::path root = fs::canonical(folder, failure);
  if (failure) {
    error = named + (failure == std::errc::no_such_file_or_directory
                         ? "no such folder"
                         : "cannot read the folder: " + failure.message());
    return std::nullopt;
  }
  if (!fs::is_directory(root, failure)) {
    error = named + "not a folder";
    return std::nullopt;
  }
  // Opening a listing shows the folder can be read, not only that it exists; the iterator is then
  // dropped.
  fs::directory_iterator listing(root, failure);
  if (failure) {
    error = named + "cannot read the folder: " + failure.message();
    return std::nullopt;
  }
  return PackFolder(root);
}

std::optional<fs::path> PackFolder::Resolve(const std::string& name, std::string& why) const {
  std::error_code error;
  // canonical follows every link along the path, so the result has no links or ".." and compares
  // with root_ part by part.
  fs::path resolved = fs::canonical(root_ / name, error);
  if (error == std::errc::too_many_symbolic_link_levels) {
    why = "a loop of symbolic links";
    return std::nullopt;
  }
  // The callers have already found the name itself with symlink_status, so a missing target here
  // means a link that leads to nothing.
  if (error == std::errc::no_such_file_or_directory) {
    why = "a symbolic link to nothing";
    return std::nullopt;
  }
  if (error) {
    why = "cannot read the file: " + error.message();
    return std::nullopt;
  }
  if (!IsInside(root_, resolved)) {
    why = "a link that leads out of the pack folder; a pack holds only its own files";
    return std::nullopt;
  }
  return resolved;
}

PackFolder::Found PackFolder::Read(const std::string& name, std::string& bytes,
                                   ProblemList& problems) const {
  std::error_code error;
  // symlink_status does not follow a final link, so a link to nothing still counts as present and
  // is refused below with a reason instead of being called missing.
  if (!fs::exists(fs::symlink_status(root_ / name, error))) return Found::kMissing;
  std::string why;
  auto refuse = [&](std::string message) {
    problems.Add(name, std::move(message));
    return Found::kRefused;
  };
  std::optional<fs::path> path = Resolve(name, why);
  if (!path) return refuse(why);
  // Opened without waiting (a pipe) and checked on the open file itself.
  Descriptor file{open(path->c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
  struct stat about {};
  if (file.fd < 0 || fstat(file.fd, &about) != 0)
    return refuse(std::string("cannot read the file: ") + std::strerror(errno));
  // The type comes from the opened descriptor, so what is judged is the very file that will be
  // read.
  if (S_ISDIR(about.st_mode)) return refuse("a folder, not a file");
  if (!S_ISREG(about.st_mode)) return refuse("not a regular file");
  // The size is checked before any memory is taken for the bytes.
  if (static_cast<uintmax_t>(about.st_size) > kMaxSourceBytes)
    return refuse(TooLargeMessage(static_cast<uintmax_t>(about.st_size)));
  bytes.assign(static_cast<size_t>(about.st_size), '\0');
  size_t got = 0;
  while (got < bytes.size()) {
    ssize_t n = read(file.fd, bytes.data() + got, bytes.size() - got);
    // A read interrupted by a signal is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return refuse(std::string("cannot read the file: ") + std::strerror(errno));
    if (n == 0) break;  // shorter than when it was measured
    got += static_cast<size_t>(n);
  }
  // Trims to what was read when the file shrank; a file that grew is read only up to its measured
  // size.
  bytes.resize(got);
  return Found::kRead;
}

bool PackFolder::HasFolder(const std::string& name, std::string& why) const {
  std::error_code error;
  if (!fs::exists(fs::symlink_status(root_ / name, error))) {
    why = "missing";
    return false;
  }
  std::optional<fs::path> path = Resolve(name, why);
  if (!path) return false;
  // A link back to the root resolves to root_ itself, which IsInside accepts, so it is caught
  // here.
  if (*path == root_) {
    why = "a link to the pack folder itself";
    return false;
  }
  if (!fs::is_directory(*path, error)) {
    why = "not a folder";
    return false;
  }
  return true;
}

std::vector<std::string> PackFolder::Others(const std::string& name,
                                            const std::vector<std::string>& expected,
                                            size_t limit) const {
  std::vector<std::string> others;
  std::error_code error;
  // The first error ends the listing and what was gathered is returned; a missing folder gives an
  // empty list.
  for (fs::directory_iterator entry(root_ / name, error), end; !error && entry != end;
       entry.increment(error)) {
    std::string path = name + "/" + entry->path().filename().string();
    if (std::find(expected.begin(), expected.end(), path) != expected.end() || IsEditorFile(path))
      continue;
    others.push_back(path);
    if (others.size() == limit) break;
  }
  // The limit applies in the order the directory yields its entries; sorting then orders only
  // those kept.
  std::sort(others.begin(), others.end());
  return others;
}

}  // namespace pack

#include "host/output/output_folder.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace host {
namespace {

namespace fs = std::filesystem;

std::string Reason(const fs::path& path, const std::string& what) {
  return "cannot write " + path.string() + ": " + what;
}

// Whether folder holds marker with exactly its content.
bool HoldsMarker(const fs::path& folder, const FolderFile& marker) {
  std::ifstream file(folder / marker.first, std::ios::binary);
  std::string content((std::istreambuf_iterator<char>(file)), {});
  return file.good() || file.eof() ? content == marker.second : false;
}

mode_t NewFolderMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0777 & ~mask;
}

// A new file written whole and flushed to the disk, as every output is
// before it is put in place.
bool WriteFile(const fs::path& path, const std::string& content) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < content.size()) {
    const ssize_t wrote = write(fd, content.data() + done, content.size() - done);
    if (wrote <= 0) break;
    done += static_cast<size_t>(wrote);
  }
  const bool written = done == content.size() && fsync(fd) == 0;
  const int saved = errno;
  const bool closed = close(fd) == 0;
  errno = saved;
  return written && closed;
}

}  // namespace

std::unique_ptr<OutputFolder> OutputFolder::Prepare(const fs::path& path,
                                                    const std::vector<FolderFile>& files,
                                                    const FolderFile& marker, std::string& error) {
  const auto fail = [&](const std::string& why) -> std::unique_ptr<OutputFolder> {
    error = Reason(path, why);
    return nullptr;
  };
  if (path.empty() || path.filename().empty() || path.filename() == "." || path.filename() == "..")
    return fail("name a folder to write, such as out/page");
  // What is there now: nothing, or an earlier output (a real folder, not a
  // link to one, with our marker).
  struct stat status;
  const bool replacing = lstat(path.c_str(), &status) == 0;
  if (replacing && (!S_ISDIR(status.st_mode) || !HoldsMarker(path, marker)))
    return fail("it exists and is not an earlier output of this command (no " + marker.first +
                " in it); remove it or name another folder");
  if (!replacing && errno != ENOENT) return fail(std::strerror(errno));

  fs::path parent = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  std::string name = path.filename().string();
  name.insert(0, 1, '.');
  name.append(".tmp-XXXXXX");
  std::string pattern = (parent / name).string();
  if (!mkdtemp(pattern.data())) return fail(std::strerror(errno));
  // From here on the destructor removes the temporary folder.
  std::unique_ptr<OutputFolder> folder(new OutputFolder(path, pattern, replacing));
  chmod(folder->temp_.c_str(), NewFolderMode());  // mkdtemp makes it private
  for (const FolderFile& file : files) {
    fs::path target = folder->temp_ / file.first;
    std::error_code code;
    fs::create_directories(target.parent_path(), code);
    if (code || !WriteFile(target, file.second)) return fail(std::strerror(errno));
  }
  if (!WriteFile(folder->temp_ / marker.first, marker.second)) return fail(std::strerror(errno));
  return folder;
}

OutputFolder::~OutputFolder() {
  std::error_code ignored;
  if (!committed_) fs::remove_all(temp_, ignored);
}

bool OutputFolder::Commit(std::string& error) {
  // Into a free name in one step; over an earlier output by exchanging the
  // two names, the old folder then taking the temporary one.
  const bool moved =
      replacing_ ? renameat2(AT_FDCWD, temp_.c_str(), AT_FDCWD, path_.c_str(), RENAME_EXCHANGE) == 0
                 : rename(temp_.c_str(), path_.c_str()) == 0;
  if (!moved) {
    error = Reason(path_, std::strerror(errno));
    return false;
  }
  committed_ = true;
  std::error_code ignored;
  if (replacing_) fs::remove_all(temp_, ignored);  // the old folder now
  return true;
}

}  // namespace host

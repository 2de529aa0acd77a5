#include "host/output/output_folder.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>

#include "host/output/output_file.h"

namespace host {
namespace {

namespace fs = std::filesystem;

std::string Reason(const fs::path& path, const std::string& what) {
  return "cannot write " + path.string() + ": " + what;
}

// Whether folder holds marker with exactly its content. Only a regular file
// is read, and only as many bytes as the marker has and one more: a pipe, a
// device or a huge file there is simply not the marker.
bool HoldsMarker(const fs::path& folder, const FolderFile& marker) {
  const fs::path path = folder / marker.first;
  struct stat status;
  if (lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  std::string content(marker.second.size() + 1, '\0');
  const ssize_t got = fstat(fd, &status) == 0 && S_ISREG(status.st_mode)
                          ? read(fd, content.data(), content.size())
                          : -1;
  close(fd);
  return got == static_cast<ssize_t>(marker.second.size()) &&
         content.compare(0, marker.second.size(), marker.second) == 0;
}

// What an earlier output holds that this rule did not write there: anything
// but the files and the folders on their way, and the marker. The first
// kMaxNamed, by their paths inside it, and how many there are in all.
constexpr int kMaxNamed = 20;

std::vector<std::string> Foreign(const fs::path& folder, const std::vector<FolderFile>& files,
                                 const FolderFile& marker, int& count) {
  std::set<std::string> ours{marker.first}, our_folders;
  for (const FolderFile& file : files) {
    ours.insert(file.first);
    for (fs::path up = fs::path(file.first).parent_path(); !up.empty(); up = up.parent_path())
      our_folders.insert(up.string());
  }
  std::vector<std::string> names;
  count = 0;
  std::error_code code;
  for (fs::recursive_directory_iterator it(folder, code), end; !code && it != end;
       it.increment(code)) {
    const std::string name = it->path().lexically_relative(folder).string();
    const bool folder_of_ours = our_folders.count(name) && it->is_directory() && !it->is_symlink();
    const bool file_of_ours = ours.count(name) && it->is_regular_file() && !it->is_symlink();
    if (folder_of_ours || file_of_ours) continue;
    if (it->is_directory() && !it->is_symlink()) {
      if (!fs::is_empty(it->path(), code)) continue;  // its files are named instead
      if (++count <= kMaxNamed) names.push_back(name + '/');
      continue;
    }
    if (++count <= kMaxNamed) names.push_back(name);
  }
  if (code) {
    count = 1;
    names = {"(it cannot be listed: " + code.message() + ")"};
  }
  std::sort(names.begin(), names.end());
  return names;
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
  if (!replacing && !FolderOfOutputExists(path.string(), error)) return nullptr;
  // Replacing the folder would delete what the author put in it.
  if (replacing) {
    int count = 0;
    const std::vector<std::string> names = Foreign(path, files, marker, count);
    if (count > 0) {
      // Built in steps: GCC 12 takes a chain of string additions for an
      // overlapping copy (its bug 105329).
      std::string why = "it holds files this command did not write (";
      for (size_t i = 0; i < names.size(); ++i) why.append(i ? ", " : "").append(names[i]);
      if (count > kMaxNamed)
        why.append(" and ").append(std::to_string(count - kMaxNamed)).append(" more");
      why.append("); move them elsewhere or name another folder");
      return fail(why);
    }
  }

  fs::path parent = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  std::string name = path.filename().string();
  name.insert(0, 1, '.');
  name.append(".tmp-XXXXXX");
  std::string pattern = (parent / name).string();
  if (!mkdtemp(pattern.data())) return fail(std::strerror(errno));
  // From here on the destructor removes the temporary folder.
  std::unique_ptr<OutputFolder> folder(new OutputFolder(path, pattern, replacing));
  // mkdtemp makes it private: the folder gets the mode of the one it
  // replaces, or the umask's.
  chmod(folder->temp_.c_str(), replacing ? status.st_mode & 07777 : NewFolderMode());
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

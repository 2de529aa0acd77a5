/*
 * Writes a set of files as one folder: they go into a private mkdtemp sibling, which then takes
 * the target's name by a plain rename, or, when an earlier output is there, by exchanging names
 * with it, after which the old folder is removed. An existing path is replaced only when it is a
 * real folder holding the marker with exactly the expected content. Every failure after mkdtemp
 * removes the temporary folder before returning the reason.
 */
#include "front/capture/output_folder.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace capture {
namespace {

namespace fs = std::filesystem;

std::string Reason(const fs::path& path, const std::string& what) {
  return "cannot write " + path.string() + ": " + what;
}

// Whether folder holds marker with exactly its content.
bool HoldsMarker(const fs::path& folder, const FolderFile& marker) {
  std::ifstream file(folder / marker.first, std::ios::binary);
  std::string content((std::istreambuf_iterator<char>(file)), {});
  // A marker that cannot be opened leaves the stream failed without eof, so it never matches, not
  // even an expected empty content.
  return file.good() || file.eof() ? content == marker.second : false;
}

mode_t NewFolderMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0777 & ~mask;
}

bool WriteFile(const fs::path& path, const std::string& content) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(content.data(), static_cast<std::streamsize>(content.size()));
  file.close();
  return !file.fail();
}

}  // namespace

std::string WriteOutputFolder(const fs::path& path, const std::vector<FolderFile>& files,
                              const FolderFile& marker) {
  // Paths such as out/ or out/.. have an empty or dot filename and so name no folder that could be
  // replaced.
  if (path.empty() || path.filename().empty() || path.filename() == "." || path.filename() == "..")
    return Reason(path, "name a folder to write, such as out/page");
  // What is there now: nothing, or an earlier output (a real folder, not a
  // link to one, with our marker).
  struct stat status;
  bool replacing = lstat(path.c_str(), &status) == 0;
  if (replacing && (!S_ISDIR(status.st_mode) || !HoldsMarker(path, marker)))
    return Reason(path, "it exists and is not an earlier output of this command (no " +
                            marker.first + " in it); remove it or name another folder");
  // Any lstat failure other than a missing path, such as a folder on the way that cannot be
  // searched, stops here.
  if (!replacing && errno != ENOENT) return Reason(path, std::strerror(errno));

  fs::path parent = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  std::string name = path.filename().string();
  name.insert(0, 1, '.');
  name.append(".tmp-XXXXXX");
  std::string pattern = (parent / name).string();
  // For out/page this makes out/.page.tmp-XXXXXX with the X characters filled in; being in the
  // same folder keeps the later rename on one file system.
  if (!mkdtemp(pattern.data())) return Reason(path, std::strerror(errno));
  const fs::path temp(pattern);
  std::error_code ignored;
  auto fail = [&](const std::string& why) {
    fs::remove_all(temp, ignored);
    return Reason(path, why);
  };
  chmod(temp.c_str(), NewFolderMode());  // mkdtemp makes it private
  for (const FolderFile& file : files) {
    fs::path target = temp / file.first;
    std::error_code error;
    // Names such as img/a.png need their subfolders inside the temporary folder before the file
    // can be opened.
    fs::create_directories(target.parent_path(), error);
    if (error || !WriteFile(target, file.second)) return fail(std::strerror(errno));
  }
  if (!WriteFile(temp / marker.first, marker.second)) return fail(std::strerror(errno));

  if (!replacing) {
    if (rename(temp.c_str(), path.c_str()) != 0) return fail(std::strerror(errno));
    return "";
  }
  // One step: the new folder takes the name, the old one the temporary name.
  if (renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) != 0)
    return fail(std::strerror(errno));
  // temp now names the earlier output; a failure to remove it is ignored, since the new folder is
  // already in place.
  fs::remove_all(temp, ignored);
  return "";
}

}  // namespace capture

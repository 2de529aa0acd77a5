#include "front/contentc/new_pack.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

#include "host/output/output_file.h"
#include "pack/built_in.h"
#include "pack/compile.h"

namespace contentc {

namespace fs = std::filesystem;

namespace {

bool WriteFile(const fs::path& path, std::string_view bytes, std::string& error) {
  std::error_code ignored;
  fs::create_directories(path.parent_path(), ignored);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) && out.flush())
    return true;
  error = "cannot write " + path.string() + ": " + std::strerror(errno);
  return false;
}

bool WriteAll(const fs::path& folder, std::string& error) {
  for (const pack::EmbeddedFile& file : pack::NewPackFiles())
    if (!WriteFile(folder / file.name, file.bytes, error)) return false;
  return true;
}

// The reason is the system's alone; the caller names the folder.
bool Rename(const fs::path& from, const fs::path& to, std::string& error) {
  if (std::rename(from.c_str(), to.c_str()) == 0) return true;
  error = std::strerror(errno);
  return false;
}

// Moves the written files into an empty folder that exists already (it may
// be the caller's working folder, which must stay the same folder); a move
// that fails takes back the ones before it.
bool MoveInto(const fs::path& from, const fs::path& to, std::string& error) {
  std::error_code failure;
  std::vector<fs::path> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(from, failure))
    names.push_back(entry.path().filename());
  if (failure) {
    error = failure.message();
    return false;
  }
  for (size_t i = 0; i < names.size(); ++i)
    if (!Rename(from / names[i], to / names[i], error)) {
      for (size_t back = 0; back < i; ++back) fs::remove_all(to / names[back], failure);
      return false;
    }
  return true;
}

}  // namespace

bool WriteStarterPack(const fs::path& folder, std::string& error) {
  std::error_code failure;
  const fs::file_status status = fs::symlink_status(folder, failure);
  if (fs::exists(status) && !fs::is_directory(status)) {
    error = folder.string() + " is a file; a new pack needs a new folder";
    return false;
  }
  if (fs::exists(status) && !fs::is_empty(folder, failure)) {
    error = folder.string() + " is a folder that holds files; a new pack needs a new folder";
    return false;
  }
  // The folder itself is made, not the folders on the way to it.
  if (!fs::exists(status) && !host::FolderOfOutputExists(folder.string(), error)) return false;

  const fs::path absolute = fs::absolute(folder, failure).lexically_normal();
  const fs::path target = absolute.has_filename() ? absolute : absolute.parent_path();
  std::string pattern = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX"));
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (!mkdtemp(name.data())) {
    error = "cannot write " + folder.string() + ": " + std::strerror(errno);
    return false;
  }
  const fs::path temporary(name.data());
  // mkdtemp makes the folder private; give it the mode any new folder gets.
  const mode_t mask = umask(0);
  umask(mask);
  chmod(temporary.c_str(), 0777 & ~mask);

  bool written = WriteAll(temporary, error);
  if (written) {
    written = fs::exists(target, failure) ? MoveInto(temporary, target, error)
                                          : Rename(temporary, target, error);
    if (!written) error = "cannot write " + folder.string() + ": " + error;
  }
  fs::remove_all(temporary, failure);
  return written;
}

}  // namespace contentc

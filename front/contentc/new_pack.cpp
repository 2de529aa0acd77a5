#include "front/contentc/new_pack.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

#include "pack/built_in.h"
#include "pack/compile.h"

namespace contentc {

namespace fs = std::filesystem;

namespace {

std::string WriteFile(const fs::path& path, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush())
    return "cannot write " + path.string() + ": " + std::strerror(errno);
  return "";
}

std::string WriteAll(const fs::path& folder) {
  for (const pack::EmbeddedFile& file : pack::NewPackFiles())
    if (std::string error = WriteFile(folder / file.name, file.bytes); !error.empty()) return error;
  return "";
}

std::string Rename(const fs::path& from, const fs::path& to) {
  return std::rename(from.c_str(), to.c_str()) == 0 ? "" : std::strerror(errno);
}

// Moves the written files into an empty folder that exists already (it may
// be the caller's working folder, which must stay the same folder); a move
// that fails takes back the ones before it.
std::string MoveInto(const fs::path& from, const fs::path& to) {
  std::error_code error;
  std::vector<fs::path> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(from, error))
    names.push_back(entry.path().filename());
  if (error) return error.message();
  for (size_t i = 0; i < names.size(); ++i)
    if (std::string failure = Rename(from / names[i], to / names[i]); !failure.empty()) {
      for (size_t back = 0; back < i; ++back) fs::remove_all(to / names[back], error);
      return failure;
    }
  return "";
}

}  // namespace

std::string WriteStarterPack(const fs::path& folder) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(folder, error);
  if (fs::exists(status) && !(fs::is_directory(status) && fs::is_empty(folder, error)))
    return folder.string() + " exists and is not an empty folder; a new pack needs a new folder";

  const fs::path absolute = fs::absolute(folder, error).lexically_normal();
  const fs::path target = absolute.has_filename() ? absolute : absolute.parent_path();
  std::string pattern = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX"));
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (!mkdtemp(name.data())) return "cannot write " + folder.string() + ": " + std::strerror(errno);
  const fs::path temporary(name.data());
  // mkdtemp makes the folder private; give it the mode any new folder gets.
  const mode_t mask = umask(0);
  umask(mask);
  chmod(temporary.c_str(), 0777 & ~mask);

  std::string failure = WriteAll(temporary);
  if (failure.empty()) {
    failure = fs::exists(target, error) ? MoveInto(temporary, target) : Rename(temporary, target);
    if (!failure.empty()) failure = "cannot write " + folder.string() + ": " + failure;
  }
  fs::remove_all(temporary, error);
  return failure;
}

}  // namespace contentc

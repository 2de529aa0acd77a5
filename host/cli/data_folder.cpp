#include "host/cli/data_folder.h"

#include <system_error>

namespace host {
namespace {

bool IsFolder(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

}  // namespace

std::optional<std::filesystem::path> DataFolderOf(const std::filesystem::path& executable) {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::weakly_canonical(executable, error);
  if (error) return std::nullopt;
  // INFOVIEW_DATA_FROM_BINDIR is the install layout's relative path from the
  // programs' folder to the data, "../share/infoview" by default.
  const std::filesystem::path installed =
      (program.parent_path() / INFOVIEW_DATA_FROM_BINDIR).lexically_normal();
  if (IsFolder(installed)) return installed;
  for (std::filesystem::path dir = program.parent_path(); dir != dir.parent_path();
       dir = dir.parent_path()) {
    if (std::filesystem::exists(dir / "CMakeCache.txt", error)) {
      const std::filesystem::path built = dir / "share" / "infoview";
      if (IsFolder(built)) return built;
      return std::nullopt;
    }
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> DataFolder() {
  return DataFolderOf("/proc/self/exe");
}

}  // namespace host

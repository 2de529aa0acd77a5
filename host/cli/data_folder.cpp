/*
 * Finds the data folder from the program's own resolved path. The install-relative folder comes
 * first, then the share/infoview beside the nearest folder above the program that holds
 * CMakeCache.txt. DataFolderOf picks the first of these that is a folder.
 */
#include "host/cli/data_folder.h"

#include <system_error>

namespace host {
namespace {

bool IsFolder(const std::filesystem::path& path) {
  std::error_code error;
  // With the error_code overload, a failure counts as not a folder instead of throwing.
  return std::filesystem::is_directory(path, error);
}

}  // namespace

std::vector<std::filesystem::path> DataFolderPlacesOf(const std::filesystem::path& executable) {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::weakly_canonical(executable, error);
  // An executable path that cannot be resolved gives no places, so DataFolderOf returns nothing.
  if (error) return {};
  // INFOVIEW_DATA_FROM_BINDIR is the install layout's relative path from the
  // programs' folder to the data, "../share/infoview" by default.
  std::vector<std::filesystem::path> places{
      (program.parent_path() / INFOVIEW_DATA_FROM_BINDIR).lexically_normal()};
  // The walk stops at the root, where a path equals its own parent.
  for (std::filesystem::path dir = program.parent_path(); dir != dir.parent_path();
       dir = dir.parent_path()) {
    if (std::filesystem::exists(dir / "CMakeCache.txt", error)) {
      places.push_back(dir / "share" / "infoview");
      break;
    }
  }
  return places;
}

std::optional<std::filesystem::path> DataFolderOf(const std::filesystem::path& executable) {
  for (const std::filesystem::path& place : DataFolderPlacesOf(executable))
    if (IsFolder(place)) return place;
  return std::nullopt;
}

std::vector<std::filesystem::path> DataFolderPlaces() {
  return DataFolderPlacesOf("/proc/self/exe");
}

}  // namespace host

// Where the programs find their data (the DOS executable and the web page that
// packs are written into), laid out alike in the build tree and in an
// installed tree: share/infoview.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace host {

// The data folder of the program at `executable`: installed, the folder
// share/infoview beside the program's bin folder; run from a build tree (a
// folder above the program holds CMakeCache.txt), that tree's share/infoview.
// Nothing when neither exists. No build path is compiled in, so an installed
// tree works wherever it is put.
std::optional<std::filesystem::path> DataFolderOf(const std::filesystem::path& executable);

// Every place DataFolderOf looks, in order, as full paths: the installed
// folder, then the build tree's when the program is in one.
std::vector<std::filesystem::path> DataFolderPlacesOf(const std::filesystem::path& executable);

// DataFolderPlacesOf the running program.
std::vector<std::filesystem::path> DataFolderPlaces();

}  // namespace host

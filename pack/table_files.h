// The compiled tables as files: the C++ source the viewer links and the raw
// tables.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "pack/tables.h"

namespace pack {

// The C++ source defining the arrays that viewer/content/table_data.h declares.
std::string TablesSource(const Tables& tables);

// The files to write for the given destinations: {path, bytes}.
using TableFile = std::pair<std::filesystem::path, std::string>;
std::vector<TableFile> TableFiles(const Tables& tables, const std::filesystem::path& cpp,
                                  const std::filesystem::path& bin_folder);

}  // namespace pack

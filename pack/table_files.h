// The compiled tables as files: the C++ source the viewer links, the raw
// tables, and the tables as one block.
#pragma once

#include <stdint.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "pack/tables.h"

namespace pack {

// The C++ source defining the arrays that viewer/content/table_data.h declares.
std::string TablesSource(const Tables& tables);

// The files to write for the given destinations: {path, bytes}. The raw
// tables go into bin_folder under the layout's file names.
using TableFile = std::pair<std::filesystem::path, std::string>;
std::vector<TableFile> TableFiles(const Tables& tables, const std::filesystem::path& cpp,
                                  const std::filesystem::path& bin_folder);

// The tables one after another in the layout's order: the DOS executable's
// table segment and the tables a web page carries.
std::vector<uint8_t> TableBlock(const Tables& tables);

}  // namespace pack

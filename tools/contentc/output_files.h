// Writing the compiled tables: the C++ source the viewer links and the raw
// tables. Every file goes to a temporary name first and is renamed only when
// all of them are written, so a failed run leaves the old outputs in place.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tools/contentc/content_tables.h"

// The C++ source defining the arrays that viewer/content/table_data.h declares.
std::string TablesSource(const ContentTables& tables);

// The files to write for the given destinations: {path, bytes}.
using OutputFile = std::pair<std::filesystem::path, std::string>;
std::vector<OutputFile> TableFiles(const ContentTables& tables, const std::filesystem::path& cpp,
                                   const std::filesystem::path& binFolder);

// Writes them all or none; returns an error message, empty on success.
std::string WriteAllOrNothing(const std::vector<OutputFile>& files);

// contentc --exe: a pack's DOS executable, the viewer's own executable with
// the pack's tables in place of the built-in ones. No compiler runs.
#pragma once

#include <filesystem>
#include <string>

#include "pack/tables.h"

namespace ship {

// INFOVIEW.EXE in the data folder: the build tree's when contentc runs from
// there, else the installed one.
std::filesystem::path DefaultExeTemplate();

// The executable's bytes for tables, from the template at template_path;
// false with a one-line reason naming the template when it is missing or is
// not the viewer's executable of this version.
bool PackExecutable(const pack::Tables& tables, const std::filesystem::path& template_path,
                    std::string& exe, std::string& error);

}  // namespace ship

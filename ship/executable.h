// contentc --exe: a pack's DOS executable, the viewer's own executable with
// the pack's tables in place of the built-in ones. No compiler runs.
#pragma once

#include <filesystem>
#include <string>

#include "pack/tables.h"

namespace ship {

// The executable's bytes for tables, from the template at template_path, or
// when it is empty from INFOVIEW.EXE in the data folder (the installed one,
// else the build tree's when contentc runs from there); false with a
// one-line reason naming the template, or every place looked in, when it is
// missing or is not the viewer's executable of this version.
bool PackExecutable(const pack::Tables& tables, std::filesystem::path template_path,
                    std::string& exe, std::string& error);

}  // namespace ship

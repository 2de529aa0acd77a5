// Writing contentc's outputs all or nothing: every file goes to a temporary
// file beside it first, and they are put in place only once all are written,
// so a failed run leaves the old outputs as they were.
#pragma once

#include <string>
#include <vector>

#include "pack/table_files.h"

namespace contentc {

// Returns a one-line reason naming the file that could not be written, empty
// on success. Missing folders on the way to a file are created.
std::string WriteOutputs(const std::vector<pack::TableFile>& files);

}  // namespace contentc

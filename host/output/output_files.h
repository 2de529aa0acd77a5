// A set of output files written all or nothing: every file goes to a
// temporary file beside it first (the output-file rule), and they are put in
// place only once all are written, so a failed run leaves the old outputs as
// they were.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace host {

// path and content
using OutputBytes = std::pair<std::filesystem::path, std::string>;

// False with a one-line reason naming the file that could not be written.
// Missing folders on the way to a file are created.
bool WriteOutputFiles(const std::vector<OutputBytes>& files, std::string& error);

}  // namespace host

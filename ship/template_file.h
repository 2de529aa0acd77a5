// Reading a template contentc fills (the DOS executable, the page): a regular
// file (regular_file.h), no larger than such a template can be, read whole;
// the one named, or else the first found in the places of the data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace ship {

// What a kind of template may be, and what to say when a file is not one.
struct TemplateKind {
  std::uintmax_t max_bytes;
  const char* what;       // "the page template"
  const char* file_name;  // its name in the data folder
  const char* hint;       // how to get one when there is none
  const char* too_large;  // when it is larger than max_bytes
};

// The template at path, or when path is empty the first of the data folder's
// places (host/cli/data_folder.h) that holds kind.file_name; path becomes the
// file read. False with a one-line reason naming the file, or every place
// looked in, when it is missing, not a regular file, too large or cannot be
// read.
bool ReadTemplate(std::filesystem::path& path, const TemplateKind& kind, std::string& bytes,
                  std::string& error);

}  // namespace ship

// Reading a template contentc fills (the DOS executable, the page): a regular
// file (regular_file.h), no larger than such a template can be, read whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace ship {

// What a kind of template may be, and what to say when a file is not one.
struct TemplateKind {
  std::uintmax_t max_bytes;
  const char* what;       // "the page template"
  const char* missing;    // when there is nothing at the path
  const char* too_large;  // when it is larger than max_bytes
};

// The file's bytes; false with a one-line reason naming the file when it is
// missing, not a regular file, too large or cannot be read.
bool ReadTemplate(const std::filesystem::path& path, const TemplateKind& kind, std::string& bytes,
                  std::string& error);

}  // namespace ship

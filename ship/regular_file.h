// Reading a file someone else may have made (a template, a picture): only a
// regular file, opened without waiting (a pipe put there is refused, not
// waited on), and only up to a size, checked on the open file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace ship {

enum class ReadOutcome { kRead, kMissing, kNotAFile, kTooLarge, kFailed };

struct RegularFile {
  ReadOutcome outcome = ReadOutcome::kFailed;
  std::string bytes;        // kRead: the file as it was when opened
  std::string kind;         // kNotAFile: "a folder", "a pipe", "a device" or "a socket"
  std::uintmax_t size = 0;  // kTooLarge: the file's size
  int error_number = 0;     // kMissing, kFailed: errno
};

RegularFile ReadRegularFile(const std::filesystem::path& path, std::uintmax_t max_bytes);

}  // namespace ship

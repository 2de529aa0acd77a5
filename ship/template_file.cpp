#include "ship/template_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace ship {

bool ReadTemplate(const std::filesystem::path& path, const TemplateKind& kind, std::string& bytes,
                  std::string& error) {
  const std::string name = path.string();
  std::error_code code;
  if (!std::filesystem::is_regular_file(path, code)) {
    error = name + ": " + kind.missing;
    return false;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, code);
  if (code || size > kind.max_bytes) {
    error = name + ": " + (code ? "cannot read the file: " + code.message() : kind.too_large);
    return false;
  }
  errno = 0;
  std::ifstream file(path, std::ios::binary);
  bytes.resize(size);
  if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) {
    error = name + ": cannot read the file: " + (errno != 0 ? std::strerror(errno) : "read error");
    return false;
  }
  return true;
}

}  // namespace ship

#include "ship/template_file.h"

#include <cstring>

#include "ship/regular_file.h"

namespace ship {

bool ReadTemplate(const std::filesystem::path& path, const TemplateKind& kind, std::string& bytes,
                  std::string& error) {
  RegularFile file = ReadRegularFile(path, kind.max_bytes);
  const std::string name = path.string();
  switch (file.outcome) {
    case ReadOutcome::kRead:
      bytes = std::move(file.bytes);
      return true;
    case ReadOutcome::kMissing:
      error = name + ": " + kind.missing;
      break;
    case ReadOutcome::kNotAFile:
      error = name + ": " + file.kind + ", not " + kind.what;
      break;
    case ReadOutcome::kTooLarge:
      error = name + ": " + kind.too_large;
      break;
    case ReadOutcome::kFailed:
      error = name + ": cannot read the file: " + std::strerror(file.error_number);
      break;
  }
  return false;
}

}  // namespace ship

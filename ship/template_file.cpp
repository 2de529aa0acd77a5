/*
 * Finds and reads a template. A named path is read as given; an empty one is filled in from the
 * data folder's places in their order, stopping at the first place where the file is not missing.
 * ReadOne turns the outcome into a one-line message that names the file and the template's kind.
 */
#include "ship/template_file.h"

#include <cstring>
#include <vector>

#include "host/cli/data_folder.h"
#include "ship/regular_file.h"

namespace ship {

namespace {

bool ReadOne(const std::filesystem::path& path, const TemplateKind& kind, RegularFile& file,
             std::string& error) {
  const std::string name = path.string();
  switch (file.outcome) {
    case ReadOutcome::kRead:
      return true;
    case ReadOutcome::kMissing:
      error = name + ": " + kind.what + " is not there (" + kind.hint + ")";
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

}  // namespace

bool ReadTemplate(std::filesystem::path& path, const TemplateKind& kind, std::string& bytes,
                  std::string& error) {
  RegularFile file;
  if (path.empty()) {
    std::string looked;
    for (const std::filesystem::path& place : host::DataFolderPlaces()) {
      // path is set on each try, so the caller learns which file was read and messages name it.
      path = place / kind.file_name;
      file = ReadRegularFile(path, kind.max_bytes);
      // A place holding a folder or an oversized file ends the search, and that error is reported
      // rather than a later place being tried.
      if (file.outcome != ReadOutcome::kMissing) break;
      // Every path tried goes into the message for when none holds the file.
      looked += (looked.empty() ? "" : ", ") + path.string();
    }
    if (file.outcome == ReadOutcome::kMissing) {
      error =
          std::string(kind.what) + " is not there; looked for " + looked + " (" + kind.hint + ")";
      return false;
    }
  } else {
    file = ReadRegularFile(path, kind.max_bytes);
  }
  if (!ReadOne(path, kind, file, error)) return false;
  bytes = std::move(file.bytes);
  return true;
}

}  // namespace ship

/*
 * Helpers both pack sources share: the size refusal's words and the test for an editor's side
 * files.
 */
#include "pack/pack_files.h"

#include <filesystem>

namespace pack {

std::string TooLargeMessage(uintmax_t size) {
  return "the file is " + std::to_string(size) + " bytes; a source holds at most 1 MiB (" +
         std::to_string(kMaxSourceBytes) + " bytes)";
}

// Only the last path part is tested, e.g. "pages/03.txt~" or "pages/.x.swp"; a lone "#" is not
// one.
bool IsEditorFile(const std::string& path) {
  const std::string name = std::filesystem::path(path).filename().string();
  return name.starts_with('.') || name.ends_with('~') ||
         (name.size() > 1 && name.starts_with('#') && name.ends_with('#'));
}

}  // namespace pack

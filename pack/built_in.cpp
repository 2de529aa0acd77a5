#include "pack/built_in.h"

namespace pack {

// Generated from viewer/content at build time (embed_files.cmake).
const std::vector<EmbeddedFile>& BuiltInPackFiles();

std::string_view BuiltInFile(std::string_view name) {
  for (const EmbeddedFile& file : BuiltInPackFiles())
    if (file.name == name) return file.bytes;
  return {};
}

std::vector<EmbeddedFile> NewPackFiles() {
  std::vector<EmbeddedFile> files = StarterFiles();
  // The built-in font stands in for a new pack's own: a pack has one only to
  // change glyphs.
  files.push_back({"logo.png", BuiltInFile("logo.png")});
  return files;
}

}  // namespace pack

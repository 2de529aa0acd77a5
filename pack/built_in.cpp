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
  for (std::string_view name : {"font.txt", "logo.png"}) files.push_back({name, BuiltInFile(name)});
  return files;
}

}  // namespace pack

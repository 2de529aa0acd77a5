// Files the pack library carries in itself, compiled in from their sources at
// build time (pack/embed_files.cmake):
//   - the built-in pack's font.txt and logo.png, which stand in for a pack's
//     own when it leaves them out;
//   - the starter pack's sources and its README.txt, which contentc --new
//     writes (with the built-in logo.png, and no font.txt).
#pragma once

#include <string_view>
#include <vector>

namespace pack {

struct EmbeddedFile {
  std::string_view name;  // relative, e.g. "pages/01.txt"
  std::string_view bytes;
};

// font.txt or logo.png of the built-in pack; empty for any other name.
std::string_view BuiltInFile(std::string_view name);

// Every file of the starter pack but logo.png, which is the built-in one.
const std::vector<EmbeddedFile>& StarterFiles();

// The files of a new pack, as contentc --new writes them: the starter pack's
// with the built-in logo (the built-in font stands in for its font).
std::vector<EmbeddedFile> NewPackFiles();

}  // namespace pack

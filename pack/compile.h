// The whole compilation: the sources of a content folder in, the six tables
// out, every rule checked on the way. A broken rule throws ContentError.
#pragma once

#include <filesystem>

#include "pack/indexed_png.h"
#include "pack/source_lines.h"
#include "pack/tables.h"

namespace pack {

struct Sources {
  SourceFile font;
  std::vector<SourceFile> pages;  // pages/01.txt to pages/12.txt
  SourceFile background;
  SourceFile credits;
  std::string logo_name;
  IndexedImage logo;
};

// Reads font.txt, pages/01.txt-12.txt, background.txt, credits.txt and
// logo.png from `folder`; any other file in pages/ is an error.
Sources ReadContentSources(const std::filesystem::path& folder);

Tables CompileContent(const Sources& sources);

}  // namespace pack

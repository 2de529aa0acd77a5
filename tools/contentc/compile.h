// The whole compilation: the sources of a content folder in, the six tables
// out, every rule checked on the way. A broken rule throws ContentError.
#pragma once

#include <filesystem>

#include "tools/contentc/content_tables.h"
#include "tools/contentc/indexed_png.h"
#include "tools/contentc/source_lines.h"

struct ContentSources {
  SourceFile font;
  std::vector<SourceFile> pages;  // pages/01.txt to pages/12.txt
  SourceFile background;
  SourceFile credits;
  std::string logoName;
  IndexedImage logo;
};

// Reads font.txt, pages/01.txt-12.txt, background.txt, credits.txt and
// logo.png from `folder`; any other file in pages/ is an error.
ContentSources ReadContentSources(const std::filesystem::path& folder);

ContentTables CompileContent(const ContentSources& sources);

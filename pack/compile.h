// The whole compilation: the sources of a pack in, the six tables out, every
// rule checked on the way and every problem reported.
#pragma once

#include <optional>
#include <vector>

#include "pack/indexed_png.h"
#include "pack/problem_list.h"
#include "pack/source_lines.h"
#include "pack/tables.h"

namespace pack {

constexpr const char* kFontName = "font.txt";
constexpr const char* kBackgroundName = "background.txt";
constexpr const char* kCreditsName = "credits.txt";
constexpr const char* kLogoName = "logo.png";

// "pages/01.txt" to "pages/12.txt".
std::string PageName(int page);

// A source that could not be read is left out (its problem is reported where
// it was read); the others are still checked.
struct Sources {
  std::optional<SourceFile> font;
  std::vector<std::optional<SourceFile>> pages;  // pages/01.txt to pages/12.txt
  std::optional<SourceFile> background;
  std::optional<SourceFile> credits;
  std::optional<IndexedImage> logo;
};

// The tables are whole only when `problems` holds none afterwards. Where the
// font is unreadable, the other sources are checked with the built-in font.
Tables CompileContent(const Sources& sources, ProblemList& problems);

}  // namespace pack

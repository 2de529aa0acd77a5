// The whole compilation: the sources of a pack in, the six tables out, every
// rule checked on the way and every problem reported.
#pragma once

#include <optional>
#include <vector>

#include "pack/font_source.h"
#include "pack/indexed_png.h"
#include "pack/problem_list.h"
#include "pack/screen_sources.h"
#include "pack/source_lines.h"
#include "pack/tables.h"

namespace pack {

constexpr const char* kFontName = "font.txt";
constexpr const char* kBackgroundName = "background.txt";
constexpr const char* kCreditsName = "credits.txt";
constexpr const char* kLogoName = "logo.png";

// "pages/01.txt" to "pages/12.txt".
std::string PageName(int page);

// Builds the tables one source at a time, so that a loader holds only one
// source in memory: the font first (the other sources are checked with it),
// then the others in any order. A source that could not be read is given as
// nullopt (its problem is reported where it was read); the others are still
// checked. Where the font is unreadable or broken in its structure, they are
// checked with the built-in font.
class Compiler {
 public:
  explicit Compiler(ProblemList& problems) : problems_(problems) {}

  void AddFont(const std::optional<SourceFile>& file);
  void AddPage(int page, const std::optional<SourceFile>& file);  // page 1-12
  void AddBackground(const std::optional<SourceFile>& file);
  void AddCredits(const std::optional<SourceFile>& file);
  void AddLogo(const std::optional<IndexedImage>& picture);

  // The tables, whole only when the problem list holds none.
  Tables Finish();

 private:
  ProblemList& problems_;
  FontSource font_;
  Tables tables_;
  PageSource first_page_;  // the background shows page 1
  BackgroundSource background_;
};

// All of a pack's sources in memory at once.
struct Sources {
  std::optional<SourceFile> font;
  std::vector<std::optional<SourceFile>> pages;  // pages/01.txt to pages/12.txt
  std::optional<SourceFile> background;
  std::optional<SourceFile> credits;
  std::optional<IndexedImage> logo;
};

// The tables are whole only when `problems` holds none afterwards.
Tables CompileContent(const Sources& sources, ProblemList& problems);

}  // namespace pack

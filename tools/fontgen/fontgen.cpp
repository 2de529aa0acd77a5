// fontgen: makes the built-in font, viewer/content/font.txt. Run by hand
// after changing a glyph here:
//
//   fontgen viewer/content/font.txt
//
// The font is made of glyphs drawn as pictures (drawn_glyphs.cpp), line,
// block and shade characters made from their geometry (line_glyphs.cpp) and
// accented letters made of their base letters and marks
// (accented_glyphs.cpp). It is checked by the content compiler's own font
// rules before it is written.

#include "host/cli/exit_codes.h"
#include "host/cli/say.h"
#include "host/output/output_files.h"
#include "pack/font_source.h"
#include "pack/problem_text.h"
#include "tools/fontgen/accented_glyphs.h"
#include "tools/fontgen/drawn_glyphs.h"
#include "tools/fontgen/line_glyphs.h"

namespace {

constexpr const char* kIntroduction =
    "; The viewer's built-in 8x16 font: all 256 glyphs of code page 437 in code\n"
    "; order, made by tools/fontgen (change the glyphs there, not here). A pack\n"
    "; may hold a font.txt of its own in this form, which it then edits freely.\n"
    "; Each glyph is its header ('glyph CODE' and the character, which may be\n"
    "; left out) and 16 rows of 8 cells: '#' is ink, '.' is none; row 0 on top.\n"
    "; Letters: capitals on rows 3-12, x-height rows 6-12, descenders to row 15.\n"
    "; Rules contentc checks: 0, 32 and 255 empty, every other glyph inked;\n"
    "; 179 a bar in columns 3-4 over all rows, 196 only row 8 fully inked,\n"
    "; 249 a 2x2 dot in rows 7-8. Page 1's first body line may only use glyphs\n"
    "; with an empty row 0. Lines leave a cell where 179 and 196 do, double\n"
    "; lines on both sides of those (columns 1-2 and 5-6, rows 7 and 9).\n"
    "\n";

pack::Font MakeFont() {
  fontgen::FontBuilder font;
  const fontgen::Glyph empty{};
  font.AddCode(0, empty);
  font.Add(U' ', empty);
  font.Add(U'\u00A0', empty);
  fontgen::AddDrawnGlyphs(font);
  fontgen::AddTurnedGlyphs(font);
  fontgen::AddAccentedGlyphs(font);
  fontgen::AddLineGlyphs(font);
  fontgen::AddBlockGlyphs(font);
  return font.Font();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    host::Say("fontgen", "usage: fontgen FONT.txt");
    return host::kExitUsage;
  }
  const std::string text = kIntroduction + pack::FontGlyphsText(MakeFont());
  pack::ProblemList problems;
  problems.Run("font.txt", [&](pack::FileProblems& file) {
    pack::ParseFont(pack::SourceFile{"font.txt", text}, file);
  });
  for (const std::string& line : pack::ProblemLines(problems.Sorted(), "")) host::SayProblem(line);
  if (!problems.empty()) return host::kExitBadPack;
  std::string failure;
  if (!host::WriteOutputFiles({{argv[1], text}}, failure)) {
    host::Say("fontgen", failure);
    return host::kExitCannotWrite;
  }
  return 0;
}

// A pack's problems in words for a person: the one place where every front
// (contentc, the window's title, the headless front) takes them from.
//
// A problem's line has the form compilers give their errors, which editors
// and build tools read to jump to the place:
//
//   PATH:LINE:COLUMN: message
//
// PATH is the pack folder as the person named it joined with the file's path
// inside the pack; LINE and COLUMN count from 1, COLUMN in characters from
// the start of the line; where no column or no line applies, it is left out.
// Every line is shown text (pack/shown_text.h): what comes from the pack or
// its file names cannot drive a terminal or a window's title.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pack/problem.h"

namespace pack {

// The lines that name the problems of the pack in `folder`, in order, one
// for each problem; a problem others follow from (its notes) is the cause to
// mend, and one line after it, at its place, says how many follow:
//
//   mypack/font.txt:593:4: glyph 32 must be empty (0, 32 and 255 have no ink)
//   mypack/font.txt:593:4: 34 problems in other files follow from this
std::vector<std::string> ProblemLines(const std::vector<Problem>& problems,
                                      std::string_view folder);

// The same lines, each with the place it names, for a front that links a
// line to its place (the studio's list of problems).
struct PlacedLine {
  std::string file;  // inside the pack
  int line = 0;      // 0 where none applies
  int column = 0;    // 0 where none applies
  std::string text;  // as ProblemLines gives it
};
std::vector<PlacedLine> PlacedProblemLines(const std::vector<Problem>& problems,
                                           std::string_view folder);

// All of them in one line, for a window's title: the first problem's line
// and how many more causes there are.
std::string ProblemsInOneLine(const std::vector<Problem>& problems, std::string_view folder);

}  // namespace pack

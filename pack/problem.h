// One broken rule of a pack, at a place in one of its files, with the
// problems elsewhere that follow from it. Problems are data: they are put in
// words in one place (pack/problem_text.h) for every front.
#pragma once

#include <string>
#include <vector>

namespace pack {

struct Problem {
  std::string file;  // the path inside the pack, e.g. "pages/03.txt"
  int line = 0;      // 1-based; 0 where no line applies (a missing file, a PNG)
  // 1-based, in characters (code points) from the start of the line, as an
  // editor counts them; 0 where no column applies.
  int column = 0;
  std::string message;
  // The problems that follow from this one (rows that look wrong because a
  // glyph breaks a rule of the font), each at its own place.
  std::vector<Problem> notes;

  bool operator==(const Problem&) const = default;
};

}  // namespace pack

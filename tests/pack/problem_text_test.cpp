// The words of problems: the compilers' PATH:LINE:COLUMN form, with the pack
// folder as the person named it.
#include "pack/problem_text.h"

#include <gtest/gtest.h>

namespace pack {
namespace {

TEST(ProblemText, EachProblemIsALineAtItsPlace) {
  const struct {
    const char* folder;
    Problem problem;
    const char* line;
  } cases[] = {
      {"mypack", {"pages/03.txt", 6, 14, "a message", {}}, "mypack/pages/03.txt:6:14: a message"},
      {"mypack/", {"pages/03.txt", 6, 14, "a message", {}}, "mypack/pages/03.txt:6:14: a message"},
      {".", {"font.txt", 12, 0, "no column", {}}, "./font.txt:12: no column"},
      {"/packs/a b", {"logo.png", 0, 0, "no line", {}}, "/packs/a b/logo.png: no line"},
      {"", {"credits.txt", 2, 5, "no folder", {}}, "credits.txt:2:5: no folder"},
  };
  // The folder and path are joined by one slash, even when the folder ends in one. A line of 0
  // drops the line, a column of 0 drops the column, and an empty folder leaves the bare path.
  for (const auto& c : cases)
    EXPECT_EQ(ProblemLines({c.problem}, c.folder), std::vector<std::string>{c.line});
}

TEST(ProblemText, OneLineForATitleCountsTheRest) {
  const std::vector<Problem> problems = {{"pages/01.txt", 4, 7, "first", {}},
                                         {"pages/02.txt", 3, 0, "second", {}},
                                         {"pages/03.txt", 0, 0, "third", {}}};
  // Only the first problem is written out; the other two are counted. A single problem has no
  // count at all.
  EXPECT_EQ(ProblemsInOneLine(problems, "p"), "p/pages/01.txt:4:7: first (and 2 more)");
  EXPECT_EQ(ProblemsInOneLine({problems[0]}, "p"), "p/pages/01.txt:4:7: first");
}

}  // namespace
}  // namespace pack

// A pack's problems in words for a person: the one place where every front
// (contentc, the window's title, the headless front) takes them from.
#pragma once

#include <string>
#include <vector>

#include "pack/problem.h"

namespace pack {

// The lines that name the problems, in order, one for each problem:
// "FILE:LINE: message", or "FILE: message" where no line applies.
std::vector<std::string> ProblemLines(const std::vector<Problem>& problems);

// All of them in one line, for a window's title: the first problem's line
// and how many more there are.
std::string ProblemsInOneLine(const std::vector<Problem>& problems);

}  // namespace pack

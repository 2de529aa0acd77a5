#include "pack/problem_text.h"

#include <algorithm>
#include <climits>
#include <tuple>

namespace pack {

namespace {

// The path a person opens: the folder as named, then the file inside it.
std::string Path(std::string_view folder, const std::string& file) {
  if (folder.empty()) return file;
  return std::string(folder) + (folder.back() == '/' ? "" : "/") + file;
}

std::string Line(const Problem& problem, std::string_view folder) {
  std::string line = Path(folder, problem.file);
  if (problem.line > 0) {
    line += ":" + std::to_string(problem.line);
    if (problem.column > 0) line += ":" + std::to_string(problem.column);
  }
  return line + ": " + problem.message;
}

void Flatten(const std::vector<Problem>& problems, std::vector<const Problem*>& all) {
  for (const Problem& problem : problems) {
    all.push_back(&problem);
    Flatten(problem.notes, all);
  }
}

}  // namespace

std::vector<std::string> ProblemLines(const std::vector<Problem>& problems,
                                      std::string_view folder) {
  std::vector<const Problem*> all;
  Flatten(problems, all);
  auto key = [](const Problem* p) {
    return std::make_tuple(std::cref(p->file), p->line == 0 ? INT_MAX : p->line);
  };
  std::stable_sort(all.begin(), all.end(),
                   [&](const Problem* a, const Problem* b) { return key(a) < key(b); });
  std::vector<std::string> lines;
  for (const Problem* problem : all) lines.push_back(Line(*problem, folder));
  return lines;
}

std::string ProblemsInOneLine(const std::vector<Problem>& problems, std::string_view folder) {
  const std::vector<std::string> lines = ProblemLines(problems, folder);
  std::string line = lines.empty() ? "" : lines.front();
  if (lines.size() > 1) line += " (and " + std::to_string(lines.size() - 1) + " more)";
  return line;
}

}  // namespace pack

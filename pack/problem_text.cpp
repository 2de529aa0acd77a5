#include "pack/problem_text.h"

#include "pack/shown_text.h"

namespace pack {

namespace {

// The path a person opens: the folder as named, then the file inside it.
std::string Path(std::string_view folder, const std::string& file) {
  if (folder.empty()) return file;
  return std::string(folder) + (folder.back() == '/' ? "" : "/") + file;
}

// PATH:LINE:COLUMN, where what applies.
std::string Place(const Problem& problem, std::string_view folder) {
  std::string place = Path(folder, problem.file);
  if (problem.line > 0) {
    place += ":" + std::to_string(problem.line);
    if (problem.column > 0) place += ":" + std::to_string(problem.column);
  }
  return place;
}

std::string Line(const Problem& problem, std::string_view folder) {
  return ShownText(Place(problem, folder) + ": " + problem.message);
}

// The problems that follow from `problem`, its notes and theirs, and how
// many of them are in other files.
void CountNotes(const Problem& problem, const std::string& file, int& all, int& elsewhere) {
  for (const Problem& note : problem.notes) {
    ++all;
    if (note.file != file) ++elsewhere;
    CountNotes(note, file, all, elsewhere);
  }
}

// One line for what follows from the problem, at the problem's place.
std::string Consequences(const Problem& problem, std::string_view folder) {
  int all = 0, elsewhere = 0;
  CountNotes(problem, problem.file, all, elsewhere);
  const std::string words =
      all == 1
          ? (elsewhere ? "1 problem in another file follows from this"
                       : "1 more problem follows from this")
          : std::to_string(all) + (all == elsewhere ? " problems in other files follow from this"
                                                    : " more problems follow from this");
  return ShownText(Place(problem, folder) + ": " + words);
}

}  // namespace

std::vector<PlacedLine> PlacedProblemLines(const std::vector<Problem>& problems,
                                           std::string_view folder) {
  std::vector<PlacedLine> lines;
  for (const Problem& problem : problems) {
    lines.push_back({problem.file, problem.line, problem.column, Line(problem, folder)});
    if (!problem.notes.empty())
      lines.push_back({problem.file, problem.line, problem.column, Consequences(problem, folder)});
  }
  return lines;
}

std::vector<std::string> ProblemLines(const std::vector<Problem>& problems,
                                      std::string_view folder) {
  std::vector<std::string> lines;
  for (PlacedLine& line : PlacedProblemLines(problems, folder))
    lines.push_back(std::move(line.text));
  return lines;
}

std::string ProblemsInOneLine(const std::vector<Problem>& problems, std::string_view folder) {
  if (problems.empty()) return "";
  std::string line = Line(problems.front(), folder);
  if (problems.size() > 1) line += " (and " + std::to_string(problems.size() - 1) + " more)";
  return line;
}

}  // namespace pack

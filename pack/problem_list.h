// Collecting every problem of a pack: each file is checked on its own, and a
// check goes on past a broken rule to the next line, so that one run names
// them all. A broken structure (a missing row, a wrong row count) ends that
// file's check, and so does a problem past its twentieth.
//
// A problem may follow from another one (a row that looks wrong only because
// the font breaks a glyph rule): it is recorded with its cause and reported
// as one of the cause's notes, and does not count towards its file's twenty.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "pack/problem.h"

namespace pack {

constexpr int kMaxProblemsPerFile = 20;

// A problem's number in its list, to name it as the cause of others.
using ProblemId = int;
using Cause = std::optional<ProblemId>;

// A place in the file being checked: a line (0: none applies) and a column
// where one applies (see Problem). A bare line number converts to one.
struct At {
  At(int line, int column = 0) : line(line), column(column) {}  // NOLINT: implicit on purpose
  int line;
  int column;
};

class ProblemList;

// The problems of one file while it is checked.
class FileProblems {
 public:
  const std::string& file() const { return file_; }

  // Notes a broken rule at `at` and goes on; past the file's twentieth
  // problem, ends the check instead with a note saying so.
  ProblemId Add(At at, std::string message, Cause cause = std::nullopt);

  // Notes a broken structure; the file's check ends here.
  [[noreturn]] void End(At at, std::string message);

 private:
  friend class ProblemList;
  FileProblems(std::string file, ProblemList& list, int& count)
      : file_(std::move(file)), list_(list), count_(count) {}

  std::string file_;
  ProblemList& list_;
  int& count_;
};

class ProblemList {
 public:
  // Runs one check of `file`: check(FileProblems&). The check ends early on a
  // broken structure or past the file's twentieth problem, and a file whose
  // check has ended is not checked again. True when the check ran to its end.
  template <typename Check>
  bool Run(const std::string& file, Check check) {
    if (ended_.count(file)) return false;
    FileProblems problems(file, *this, counts_[file]);
    try {
      check(problems);
      return true;
    } catch (const CheckEnded&) {
      ended_.insert(file);
      return false;
    }
  }

  // A problem found outside any check, about a whole file: one missing or
  // unreadable.
  void Add(std::string file, std::string message);

  bool empty() const { return problems_.empty(); }

  // The problems that follow from no other, in file name order, and within
  // a file in line order (on one line as they were found), where the
  // problems that name no line come last; each holds the problems that
  // follow from it as its notes, in the same order.
  std::vector<Problem> Sorted() const;

 private:
  friend class FileProblems;
  struct CheckEnded {};

  ProblemId Record(Problem problem, Cause cause);

  std::vector<Problem> problems_;
  std::vector<Cause> causes_;  // one for each problem
  std::map<std::string, int> counts_;
  std::set<std::string> ended_;
};

}  // namespace pack

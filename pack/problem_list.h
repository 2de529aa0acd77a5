// Collecting every problem of a pack: each file is checked on its own, and a
// check goes on past a broken rule to the next line, so that one run names
// them all. A broken structure (a missing row, a wrong row count) ends that
// file's check, and so does a problem past its twentieth.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "pack/problem.h"

namespace pack {

constexpr int kMaxProblemsPerFile = 20;

// The problems of one file while it is checked.
class FileProblems {
 public:
  const std::string& file() const { return file_; }

  // Notes a broken rule at `line` (0: none applies) and goes on; past the
  // file's twentieth problem, ends the check instead with a note saying so.
  void Add(int line, std::string message);

  // Notes a broken structure; the file's check ends here.
  [[noreturn]] void End(int line, std::string message);

 private:
  friend class ProblemList;
  FileProblems(std::string file, std::vector<Problem>& problems, int& count)
      : file_(std::move(file)), problems_(problems), count_(count) {}

  std::string file_;
  std::vector<Problem>& problems_;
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
    FileProblems problems(file, problems_, counts_[file]);
    try {
      check(problems);
      return true;
    } catch (const CheckEnded&) {
      ended_.insert(file);
      return false;
    }
  }

  // A problem found outside any check: a file missing or unreadable.
  void Add(Problem problem);

  bool empty() const { return problems_.empty(); }

  // In file name order, and within a file in line order, where the problems
  // that name no line come last.
  std::vector<Problem> Sorted() const;

 private:
  friend class FileProblems;
  struct CheckEnded {};

  std::vector<Problem> problems_;
  std::map<std::string, int> counts_;
  std::set<std::string> ended_;
};

}  // namespace pack

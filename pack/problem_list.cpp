#include "pack/problem_list.h"

#include <algorithm>
#include <climits>
#include <tuple>

namespace pack {

void FileProblems::Add(int line, std::string message) {
  if (count_ == kMaxProblemsPerFile) End(line, std::move(message));
  problems_.push_back({file_, line, std::move(message)});
  ++count_;
}

void FileProblems::End(int line, std::string message) {
  if (count_ < kMaxProblemsPerFile) {
    problems_.push_back({file_, line, std::move(message)});
    ++count_;
  } else {
    problems_.push_back({file_, 0,
                         "the check of this file stopped after " +
                             std::to_string(kMaxProblemsPerFile) + " problems"});
  }
  throw ProblemList::CheckEnded{};
}

void ProblemList::Add(Problem problem) {
  ++counts_[problem.file];
  problems_.push_back(std::move(problem));
}

std::vector<Problem> ProblemList::Sorted() const {
  std::vector<Problem> sorted = problems_;
  auto key = [](const Problem& p) {
    return std::make_tuple(std::cref(p.file), p.line == 0 ? INT_MAX : p.line);
  };
  std::stable_sort(sorted.begin(), sorted.end(),
                   [&](const Problem& a, const Problem& b) { return key(a) < key(b); });
  return sorted;
}

}  // namespace pack

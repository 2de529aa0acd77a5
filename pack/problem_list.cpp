/*
 * Keeps problems in one list in the order they were found, with a parallel list of causes, and
 * nests and sorts them on request. FileProblems records through ProblemList::Record and counts its
 * uncaused problems in the per-file counter that Run passes it. It ends a check by throwing
 * CheckEnded, which Run catches.
 */
#include "pack/problem_list.h"

#include <algorithm>
#include <climits>
#include <tuple>

namespace pack {

namespace {

void SortByPlace(std::vector<Problem>& problems) {
  auto key = [](const Problem& p) {
    return std::make_tuple(std::cref(p.file), p.line == 0 ? INT_MAX : p.line);
  };
  std::stable_sort(problems.begin(), problems.end(),
                   [&](const Problem& a, const Problem& b) { return key(a) < key(b); });
}

}  // namespace

ProblemId FileProblems::Add(At at, std::string message, Cause cause) {
  if (cause) return list_.Record({file_, at.line, at.column, std::move(message), {}}, cause);
  // The problem past the limit is not kept: End sees count_ at the limit, records the stop note
  // instead and throws.
  if (count_ == kMaxProblemsPerFile) End(at, std::move(message));
  ++count_;
  return list_.Record({file_, at.line, at.column, std::move(message), {}}, std::nullopt);
}

void FileProblems::End(At at, std::string message) {
  if (count_ < kMaxProblemsPerFile) {
    list_.Record({file_, at.line, at.column, std::move(message), {}}, std::nullopt);
    ++count_;
  } else {
    list_.Record({file_,
                  0,
                  0,
                  "the check of this file stopped after " + std::to_string(kMaxProblemsPerFile) +
                      " problems",
                  {}},
                 std::nullopt);
  }
  throw ProblemList::CheckEnded{};
}

void ProblemList::Add(std::string file, std::string message) {
  ++counts_[file];
  Record({std::move(file), 0, 0, std::move(message), {}}, std::nullopt);
}

ProblemId ProblemList::Record(Problem problem, Cause cause) {
  problems_.push_back(std::move(problem));
  causes_.push_back(cause);
  return static_cast<ProblemId>(problems_.size() - 1);
}

std::vector<Problem> ProblemList::Sorted() const {
  // A cause is always recorded before what follows from it, so that walking
  // the list backwards hands each problem, notes complete, to its cause.
  std::vector<Problem> all = problems_;
  std::vector<Problem> top;
  for (size_t i = all.size(); i-- > 0;) {
    // Notes arrive here in reverse index order, because later problems are handed over first;
    // reversing restores the found order before the stable sort.
    std::reverse(all[i].notes.begin(), all[i].notes.end());
    SortByPlace(all[i].notes);
    if (causes_[i])
      all[static_cast<size_t>(*causes_[i])].notes.push_back(std::move(all[i]));
    else
      top.push_back(std::move(all[i]));
  }
  std::reverse(top.begin(), top.end());
  SortByPlace(top);
  return top;
}

}  // namespace pack

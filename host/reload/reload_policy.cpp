// A pack followed while it is edited: see reload_policy.h.
#include "host/reload/reload_policy.h"

#include <utility>

namespace host {

ReloadPolicy::ReloadPolicy(pack::Tables shown, std::vector<std::string> built_in)
    : shown_(std::move(shown)), shown_built_in_(std::move(built_in)) {}

void ReloadPolicy::Changed(Time now) {
  due_ = now + kQuiet;
  confirming_ = false;
}

ReloadAction ReloadPolicy::Compiled(Time now, const pack::LoadResult& result) {
  // Read before it is cleared: a compile that came from a confirming due is the second attempt at
  // a failure.
  const bool confirmed = confirming_;
  due_.reset();
  confirming_ = false;
  if (result.status == pack::LoadStatus::kOk) return Succeeded(result);
  // The failure on show already needs no confirming: any later save is
  // another change.
  if (told_status_ == result.status && told_problems_ == result.problems)
    return ReloadAction::kNone;
  // A first failure waits kConfirm instead: failing at 1000 ms sets due to 1300, and it is told
  // only if that compile fails too and no Changed call cleared confirming_ in between.
  if (!confirmed) {
    due_ = now + kConfirm;
    confirming_ = true;
    return ReloadAction::kNone;
  }
  told_status_ = result.status;
  told_problems_ = result.problems;
  return ReloadAction::kTell;
}

ReloadAction ReloadPolicy::Succeeded(const pack::LoadResult& result) {
  // Read before the reset, because a success after a told failure must be told so the viewer's
  // words change back.
  const bool failure_told = told_status_.has_value();
  told_status_.reset();
  told_problems_.clear();
  const bool other_built_in = result.built_in != shown_built_in_;
  shown_built_in_ = result.built_in;
  // Tables are compared by value, so a save that compiles to the same tables restarts nothing.
  if (result.tables != shown_) {
    shown_ = result.tables;
    return ReloadAction::kRestart;
  }
  return failure_told || other_built_in ? ReloadAction::kTell : ReloadAction::kNone;
}

}  // namespace host

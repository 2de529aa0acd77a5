// When a pack being edited is compiled again, and what of each compile
// reaches the viewer.
//
// Editors save in bursts (a temporary file written, then renamed; several
// files at once) and a file may be caught half written. So the pack is
// compiled once its sources have been quiet for a moment; a compile that
// fails is made again a moment later and told only if it still fails and
// nothing changed meanwhile, so that a half-written file never shows as an
// error; and the viewer restarts only on tables that differ from those it
// shows, so that a saved README.txt, an editor's backup, a bare touch or an
// edited comment restart nothing.
//
// A machine of three states (idle; settling, quiet until a compile is due;
// confirming, a failure compiled again when due) driven by what the caller
// tells it, each event with its time on a clock the caller keeps (steady in
// the window, virtual in tests). It waits, watches and reads nothing itself.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "pack/load_pack.h"

namespace host {

// What to do with a compile.
enum class ReloadAction {
  kNone,     // nothing to tell: a failure not yet confirmed, or the pack as shown
  kTell,     // a confirmed failure, a mend back to the tables shown, or other
             // built-in files standing in: words change, the viewer runs on
  kRestart,  // tables that differ from those shown: the viewer restarts on them
};

class ReloadPolicy {
 public:
  // Any steady clock in milliseconds, from any start.
  using Time = std::chrono::milliseconds;

  // Quiet time after the last change before compiling.
  static constexpr Time kQuiet{100};
  // Quiet time a failed compile waits before it is compiled again and told.
  static constexpr Time kConfirm{300};

  // Following a pack that shows with these tables, these built-in files
  // standing in for missing ones.
  ReloadPolicy(pack::Tables shown, std::vector<std::string> built_in);

  // Something in the pack's sources changed at now.
  void Changed(Time now);

  // When the pack is to be compiled next; nullopt while nothing waits.
  std::optional<Time> due() const { return due_; }

  // What a compile made once due() came, ending at now, comes to. After
  // kRestart the policy counts the result's tables as shown.
  ReloadAction Compiled(Time now, const pack::LoadResult& result);

 private:
  ReloadAction Succeeded(const pack::LoadResult& result);

  std::optional<Time> due_;
  bool confirming_ = false;  // due_ compiles a failure again
  pack::Tables shown_;
  std::vector<std::string> shown_built_in_;
  // The failure last told, until a compile succeeds.
  std::optional<pack::LoadStatus> told_status_;
  std::vector<pack::Problem> told_problems_;
};

}  // namespace host
